#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "runtime/display/EventDispatcher.h"
#include "runtime/display/Geom.h"
#include "runtime/display/Shown.h"

namespace rt {

class DisplayObjectContainer;
class MovieClip;
class Stage;

class DisplayObject : public EventDispatcher {
 public:
  DisplayObject() = default;
  ~DisplayObject() override = default;

  std::string name;
  // What the picture shows of the object: setting a new value marks the display changed.
  Shown<double> x = 0;
  Shown<double> y = 0;
  Shown<double> scaleX = 1;
  Shown<double> scaleY = 1;
  Shown<double> alpha = 1;
  Shown<bool> visible = true;
  // Whether this object itself can be the target of a touch (its children still can when false).
  bool mouseEnabled = true;
  Shown<ColorTransform> colorTransform;

  DisplayObjectContainer* parent() const { return parent_; }
  // The stage this object is shown on, or nullptr when it is not on the display list.
  Stage* stage() const;
  std::shared_ptr<DisplayObject> self() { return std::static_pointer_cast<DisplayObject>(shared_from_this()); }

  // Bounds of the object's own content (no children) in its own coordinates.
  virtual Rect contentBounds() const { return {}; }
  // Bounds of content and children in the coordinates of `space` (nullptr: the stage).
  Rect getBounds(const DisplayObject* space) const;
  virtual double width() const;
  virtual double height() const;
  // Sets the scale so that the bounds take this size; no effect on an object without size.
  // Text fields and web views resize their box instead.
  virtual void setWidth(double w);
  virtual void setHeight(double h);

  Point localToGlobal(Point p) const;
  Point globalToLocal(Point p) const;
  // The object's opacity and colour as seen on screen, with every ancestor's applied.
  double concatenatedAlpha() const;
  ColorTransform concatenatedColorTransform() const;
  // Shown on screen: visible here and in every ancestor, and on the stage.
  bool shownOnStage() const;

  // Whether a point (own coordinates) lies on this object's own content; alpha plays no part.
  virtual bool hitContent(Point local) const { return contentBounds().contains(local); }

  // Bubbles from this object through its ancestors to the stage when the event bubbles.
  bool dispatchEvent(Event& event) override;

  // Cheap type queries for the frame tick and hit testing, which visit every object each frame.
  virtual DisplayObjectContainer* asContainer() { return nullptr; }
  const DisplayObjectContainer* asContainer() const { return const_cast<DisplayObject*>(this)->asContainer(); }
  virtual MovieClip* asClip() { return nullptr; }

  // Runs once right after construction through rt::make; clips run their first frame here.
  virtual void constructed() {}
  // A named integer that scripted checks may read (popups answer "stat"); nullopt when unknown.
  virtual std::optional<double> inspect(std::string_view key) const;

 protected:
  // Something this object shows changed: marks the display changed unless the object is hidden or off the
  // display list (showing it later is itself a change).
  void pictureChanged() const;

  // Walks this object and all below it, parents first (used by the frame tick and searches).
  friend class DisplayObjectContainer;
  virtual void setParent(DisplayObjectContainer* parent) { parent_ = parent; }

 private:
  DisplayObjectContainer* parent_ = nullptr;
};

// Every display object is made through here, so that clips run their first frame once they are whole.
template <class T, class... Args>
std::shared_ptr<T> make(Args&&... args) {
  auto object = std::make_shared<T>(std::forward<Args>(args)...);
  if constexpr (std::is_base_of_v<DisplayObject, T>) object->constructed();
  return object;
}

}  // namespace rt
