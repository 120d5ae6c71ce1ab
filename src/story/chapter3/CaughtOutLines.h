#pragma once

#include <array>

#include "story/chapter01/Speakers.h"
#include "story/chapter3/StoryLine.h"

namespace veltrana::caught_out {

// Whether she finds the lip cream at the washbasin or the other things in the changing room, his excuses
// and her verdict run alike, and so does the last line.
inline constexpr std::array<StoryLine, 6> EXCUSES = {{
    {speaker::ME, "那、那是……我自己用的！"},
    {speaker::IMA, "男人会用这种颜色的东西？"},
    {speaker::ME, "是、是朋友落在这里的。"},
    {speaker::IMA, "什么朋友？是女孩子吗？"},
    {speaker::ME, "不，那个……"},
    {speaker::IMA, "够了。我不想再听你撒谎了。"},
}};
inline constexpr StoryLine SINCE = {speaker::NARRATION, "从那天起，她再也没有联系过我。"};

}  // namespace veltrana::caught_out
