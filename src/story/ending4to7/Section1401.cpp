/*
 * Builds the visit of both girlfriends at once: the shock, the dropped cake, and his errand for
 * new ones. Dialogue carries the scene on a single run of pages, with sounds and track changes
 * marking the turns. It ends with the two women alone in his room, which is where Section1402
 * picks up.
 */
#include "story/ending4to7/Section1401.h"

#include <string>

#include "core/Main.h"
#include "core/SectionKit.h"
#include "story/chapter01/Speakers.h"
#include "story/chapter2/ZerlFacts.h"
#include "story/chapter5/CafeFacts.h"

namespace veltrana {

using namespace speaker;

// Built straight on Section, so the novel type is named here and no music number goes to the base.
Section1401::Section1401(Main* main, PlayScreen* gameScene, int startNo)
    : Section(1401, main, gameScene, TYPE_NOVEL, startNo) {
  SectionKit kit(*this);
  // Held as a std::string so that it can be joined to a literal on either side, as in the lines
  // about the shop and the cake.
  const std::string miaoling = cafe::HANDLE_IMA;
  kit.page().sleep(0.5).bgm(2).se(Main::doorOpenSound, Main::soundTransform100);
  kit.page().frame(2).say(ZERL, "打扰啦～！\n好久没来你家了呢～");
  kit.page().frame(2).say(ME, "哦，来了啊。");
  kit.page().frame(2).say(NARRATION, "说起来，确实好久了。\n这阵子，女朋友总是在我身边。");
  kit.page().frame(3).say(IMA, "打扰了～\n我也一起来啦。");
  // The track stops on his scream, and stays off until 瑟兰娜 starts scolding him on frame 8.
  kit.page().frame(3).se(Main::shockSound, Main::soundTransform100).bgm(0).say(ME, "哇啊啊啊啊！？");
  kit.page().frame(4).say(IMA, "呀啊！？");
  kit.page().frame(4).se(Main::standSound, Main::soundTransform70).say(ZERL, "呀！？");
  kit.page().frame(5).say(ZERL, "干嘛突然大叫啊！\n吓死人了！");
  kit.page().frame(5).say(IMA, "对、对不起……\n我吓了一跳，手一松就……");
  kit.page().frame(6).say(NARRATION, "女朋友的脚边，\n掉着一个方方正正的盒子。");
  kit.page().frame(7).say(ZERL, "啊——！\n蛋糕！那是蛋糕啊！");
  kit.page().frame(8).bgm(12).say(ZERL, "你这个笨蛋！大笨蛋！");
  kit.page().frame(8).say(ME, "我、我又不是故意的！");
  kit.page().frame(9).say(ME, "对不起……\n我没想到你们两个会一起来。");
  kit.page().frame(10).say(NARRATION, "为什么偏偏是她们两个一起……");
  kit.page().frame(10).say(NARRATION, "我难得清静的休息日，\n就这么泡汤了。");
  kit.page().frame(11).say(ZERL, "我在店里碰到" + miaoling + "了，\n好巧哦～");
  kit.page().frame(11).say(NARRATION, std::string("店里……\n大概是") + zerl::BRAND + "的店吧。");
  kit.page().frame(12).say(ZERL, "所以就一起过来啦。");
  kit.page().frame(13).say(ZERL, "呜呜……我的蛋糕……");
  kit.page().frame(13).say(NARRATION, "瑟兰娜打开盒子看了一眼，\n垂下了头。");
  kit.page().frame(13).say(ME, "蛋糕……怎么样了？");
  kit.page().frame(14).say(ZERL, "全都压扁了啦！\n这可是" + miaoling + "特地买的！");
  kit.page().frame(14).say(ME, "又不是你买的，\n你怎么比她还伤心啊。");
  kit.page().frame(15).say(ZERL, "少啰嗦！\n蛋糕变成这样，都是你害的！");
  kit.page().frame(16).say(IMA, "没关系的，\n也不是什么贵的蛋糕啦。");
  kit.page().frame(16).say(ME, "真的很抱歉。");
  kit.page().frame(17).say(ZERL, "呜……\n说起来，我肚子好饿哦。");
  // The handle and not her name, because the current girlfriend speaks here.
  kit.page().frame(18).say(IMA, std::string(cafe::HANDLE_ZERL) + "，\n你还没吃饭吗？");
  kit.page().frame(18).say(NARRATION, "瑟兰娜一下子蔫了下去。");
  kit.page().frame(18).say(ME, "……我去买蛋糕回来吧。");
  kit.page().frame(19).say(ZERL, "真的吗！？\n那我要草莓蛋糕！");
  kit.page().frame(19).say(NARRATION, "……变脸变得可真快。");
  kit.page().frame(20).say(ZERL, miaoling + "想要什么？");
  kit.page().frame(21).say(IMA, "诶？我就不用了啦……");
  // Three portions, the number he brings back in Section1402.
  kit.page().frame(21).say(ME, "别客气。\n我买三个人的份。");
  kit.page().frame(22).say(IMA, "那……我要芝士蛋糕。");
  kit.page().frame(22).say(NARRATION, "我把她们两个留在屋里，\n出门去了市中心。");
  kit.page().frame(22).fade().bgm(0);
}

}  // namespace veltrana
