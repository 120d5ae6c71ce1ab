/*
 * Builds the scene of ending 5, in which he waits for an answer, hears the intercom and runs out
 * to meet whoever is there. The first part is ordinary narration; after it, loops lay out timed
 * pictures and then the shared ending message, one character to a page. Frame numbers in the last
 * part are counted on from the message, so its length decides which pictures follow.
 */
#include "story/ending4to7/Section1202.h"

#include "core/Main.h"
#include "core/SectionKit.h"
#include "runtime/text/Unicode.h"
#include "story/chapter01/Speakers.h"
#include "story/ending4to7/Ending5Facts.h"

namespace veltrana {

using namespace speaker;

namespace {
// Each picture of what he meets holds for its pause, then fades into the next.
constexpr int FIRST_MEETING_FRAME = 8, LAST_MEETING_FRAME = 10, LETTERS_FRAME = 12;
// Frames 8 to 10 hold for 4 each, frame 11 for 3.5, and each letter page for 1.7.
constexpr double MEETING_HOLD = 4, LAST_HOLD = 3.5, LETTER_HOLD = 1.7;
}  // namespace

Section1202::Section1202(Main* main, PlayScreen* gameScene, int startNo)
    : StoryNovel(1202, main, gameScene, 4, startNo) {
  SectionKit kit(*this);
  kit.ending(5);
  kit.page().sleep(0.5).bgm(4);
  kit.page().say(NARRATION, "第二天。\n女朋友还是没有读我的消息。");
  kit.page().frame(2).say(NARRATION, "我打了那么多电话，\n她的手机上一定全是未接来电。");
  kit.page().frame(3).say(NARRATION, "要不要……报警？");
  kit.page().frame(4).say(NARRATION, "不，说不定她只是太忙了。");
  kit.page().frame(4).say(NARRATION, "再等等吧。");
  kit.page().frame(4).say(NARRATION, "我握着手机，一直等着。");
  kit.page().frame(5).se(Main::chimeSound, Main::soundTransform100).bgm(0).say(NARRATION, "叮咚——\n对讲机响了。");
  kit.page().frame(5).say(NARRATION, "……是她吗？");
  kit.page().frame(5);
  kit.page().frame(5).fade();
  kit.page().frame(6);
  kit.page().frame(6).say(ME, "是你吗！？\n你没事吧！？");
  kit.page().frame(6).say(ME, "我一直联系不上你，\n担心死了……");
  kit.page().frame(6).se(Main::phoneBtnSound, Main::soundTransform50).say(NARRATION, "我按下开锁键，\n打开了单元门。");
  kit.page().frame(6).fade();
  kit.page().frame(7).fade().se(Main::doorOpenSound2, Main::soundTransform200);
  kit.page().frame(7).se(Main::dashSound3, Main::soundTransform100).say(NARRATION, "我冲出家门，跑去迎接她。");
  kit.page().frame(7);
  kit.page().frame(7).fade();
  // From here on nothing waits for a tap until the last picture.
  for (int f = FIRST_MEETING_FRAME; f <= LAST_MEETING_FRAME; ++f) {
    kit.page().frame(f).sleep(MEETING_HOLD);
    kit.page().frame(f).fade();
  }
  // This picture takes frame 11, which is why the letters start at 12; a longer meeting run must
  // move LETTERS_FRAME too.
  kit.page().frame(LAST_MEETING_FRAME + 1).sleep(LAST_HOLD);
  int f = LETTERS_FRAME;
  // Decoding first keeps a multi-byte character whole. A message of three characters would use
  // frames 12, 13 and 14 and leave f at 15.
  for (char32_t letter : rt::decodeUtf8(ending5::message()))
    kit.page().frame(f++).sleep(LETTER_HOLD).say(NARRATION, rt::encodeUtf8(std::u32string(1, letter)));
  kit.page().frame(f++).sleep(LETTER_HOLD);
  kit.page().frame(f).sleep(LETTER_HOLD);
  // The frame is repeated so that the sound starts after one silent hold on the same picture.
  kit.page().frame(f).sleep(LETTER_HOLD).se(Main::horrorSound, Main::soundTransform100);
  kit.page().frame(f).fade();
  kit.page().frame(f + 1);
}

}  // namespace veltrana
