#include "story/ending4to7/HomeRoom.h"

#include "core/FlagManager.h"
#include "core/Main.h"
#include "core/PlayScreen.h"
#include "core/SectionKit.h"
#include "story/chapter01/Speakers.h"
#include "story/chapter3/Chapter3Facts.h"

namespace veltrana {

HomeRoom::HomeRoom(int sctNo, Main* main, PlayScreen* gameScene, int startBg, int interphone, int bgm, int next)
    : Section(sctNo, main, gameScene, TYPE_NAZO, startBg), interphone_(interphone), bgm_(bgm), next_(next) {}

void HomeRoom::furnish(SectionKit& kit, std::string title) {
  kit.title(std::move(title));
  kit.ring({0, 100, 200, 300});
  kit.popup(10);
}

// The start view shows before the flag changes: its props catch up with the first tap or view change.
void HomeRoom::_start() {
  Section::_start();
  flagManager->setObjStat(fact::INTERPHONE, interphone_);
  if (main) main->setMainSound(bgm_);
}

int HomeRoom::getNextSectionNo() { return nextFlg == 1 ? next_ : -1; }

void HomeRoom::say(const char* line) {
  if (gameScene) gameScene->openSerifBoard(speaker::NARRATION, line);
}

}  // namespace veltrana
