#pragma once

#include <array>

#include "story/chapter01/Speakers.h"
#include "story/chapter3/StoryLine.h"

namespace veltrana::too_fast {

// Pushing her down and holding her too tight end alike: her cry, then from her reproach on page for page the
// same run, its last but one the fade of the closing door (an empty line).
inline constexpr StoryLine CRY = {speaker::IMA, "呀……！等、等一下！"};
inline constexpr std::array<StoryLine, 18> RUN = {{
    {speaker::IMA, "……你也和他们一样。"},
    {speaker::NARRATION, "她推开我，整理着被弄乱的衣服。"},
    {speaker::NARRATION, "她的眼里，满是失望。"},
    {speaker::ME, "和他们一样……？"},
    {speaker::IMA, "我以前交往过的男人，全都是这样。"},
    {speaker::IMA, "嘴上说着好听的话，\n心里想的只有那种事。"},
    {speaker::IMA, "我还以为你不一样。"},
    {speaker::ME, "不是的，我只是……"},
    {speaker::IMA, "只是什么？"},
    {speaker::IMA, "你说你喜欢我，是喜欢我这个人吗？"},
    {speaker::ME, "当然是……"},
    {speaker::IMA, "那为什么不等我准备好？"},
    {speaker::IMA, "……对不起，我今天先回去了。"},
    {speaker::IMA, "让我一个人好好想一想。"},
    {speaker::ME, "等一下……"},
    {speaker::NARRATION, "她拿起包，没有回头。"},
    {speaker::NARRATION, ""},
    {speaker::NARRATION, "那之后，她的回复越来越少。\n我们就这样渐渐疏远了。"},
}};
inline constexpr std::size_t DOOR = RUN.size() - 2;

}  // namespace veltrana::too_fast
