/*
 * Stores the messages and answers questions about them by number. kFilled lists just the slots
 * that have content; table() spreads them over all the slots on first use. The getters go through
 * find(), which returns null for a number out of range, and each turns that into its own empty
 * answer. The references and spans they return point into static storage, so callers need not copy
 * them.
 */
#include "phone/LimePro.h"

namespace veltrana {

namespace {

// One written message. Position k in sentaku and in giwaku belongs to the same reply: in the first
// row below, the first reply adds 5 to her meter and the third takes 5 away.
struct Filled {
  int limeNo;
  const char* text;
  std::array<const char*, LimePro::SENTAKU_NUM_MAX> sentaku;
  std::array<int, LimePro::SENTAKU_NUM_MAX> giwaku;
};

// Bases of the two ranges, which keep the rows short: Z + 3 is slot 3 and I + 3 is slot 103.
constexpr int Z = LimePro::TALK_INDEX_ZERL;
constexpr int I = LimePro::TALK_INDEX_IMA;

// A reply that rises her meter sounds cold or evasive; one that lowers it puts her at ease.
const Filled kFilled[] = {
    {Z + 0, "我到家了～今天能见到你，好开心♪", {"哦。", "到家就好，早点睡吧。", "我也很开心！晚安～"}, {+5, +3, -5}},
    {Z + 1, "到酒店啦！我不在，你会不会寂寞呀？", {"还好吧。", "超级寂寞，快点回来！", "一个人挺自在的。"}, {+3, -5, +5}},
    {Z + 2, "找到我最喜欢的吉祥物了！超可爱♪", {"哦，是吗。", "真好！拍张照片给我看看！", "现在有点忙，回头再说。"}, {+3, -5, +5}},
    {Z + 3, "好无聊……你说点什么嘛。", {"说什么好呢……", "我这边正忙着呢。", "我也一直在想你哦。"}, {+3, +5, -5}},
    {Z + 4, "我不在的时候，不许花心哦。", {"你想多了吧。", "……知道了。", "当然！我只有你一个。"}, {+5, +3, -5}},
    {Z + 5, "刚才是开玩笑的啦～别当真♪", {"吓我一跳，哈哈。", "嗯，我知道。", "开玩笑？我还以为你在怀疑我。"}, {-5, -3, +5}},
    {Z + 6, "你和她聊得怎么样？别欺负我朋友哦。", {"还行吧。", "她人挺好的，很聊得来。", "放心，我一直在等你回来。"}, {+3, +5, -5}},
    {Z + 7, "我马上回来！你们在聊什么呀？", {"秘密。", "在聊你的事呢，快回来吧。", "没聊什么。"}, {+5, -5, +3}},
    {I + 0, "你在哪儿呀？我一个人好无聊。", {"在外面，晚点说。", "有点事，马上回来。", "出去买点东西。"}, {+5, +3, +3}},
    {I + 1, "昨天看到你不一样的一面，好开心♪", {"是吗？我也很开心。", "昨天？我有做什么吗？", "以后给你看更多不一样的我！"}, {-3, +5, -5}},
    {I + 2, "问你哦，你喜欢小动物吗？", {"一般般吧。", "喜欢！特别喜欢！", "不太喜欢。"}, {+3, -5, +5}},
    {I + 3, "那你喜欢猫还是狗？", {"猫！", "狗吧。", "都不喜欢。"}, {-5, +5, +10}},
    {I + 4, "我呀，只喜欢猫咪哦～", {"这样啊。", "那我也最喜欢猫咪了！", "狗也很可爱啊。"}, {+3, -5, +5}},
    {I + 5, "饰品选不出来，你喜欢什么样的？", {"你随便挑吧。", "简单可爱的就很适合你。", "我不太懂这些。"}, {+5, -5, +3}},
    {I + 6, "昨天谢谢你陪我，真的很开心！", {"我也很开心。", "下次再来我家玩吧！", "哦，不客气。"}, {-3, -5, +5}},
    {I + 7, "突然下大雨了，你晾的衣服没事吧？", {"谢谢提醒，我马上收！", "应该没事吧。", "我现在不在家。"}, {-5, -3, +3}},
    {I + 8, "你最近好像没什么精神，还好吗？", {"别管我。", "没事，看到你的消息就好了。", "有点累而已。"}, {+10, -5, +5}},
    {I + 9, "今晚能打电话吗？方便的话回个OK～", {"今天太累了，明天一定打给你。", "今晚不方便。", "再说吧。"}, {-5, +5, +3}},
    {I + 10, "早上好～今天我要去见网友哦♪", {"早上好！路上小心。", "网友？男的女的？", "哦。"}, {-5, +3, +5}},
    {I + 11, "我快到咖啡店啦，有点紧张～你在干嘛？", {"在外面走走。", "在家休息，玩得开心！", "跟朋友在一起。"}, {+3, -5, -3}},
};

}  // namespace

// Built on the first call and constant afterwards. Slots not named in kFilled keep empty texts and
// zeros.
const std::array<LimePro::Entry, LimePro::TALK_INDEX_NUM>& LimePro::table() {
  static const auto entries = [] {
    std::array<Entry, TALK_INDEX_NUM> all{};
    for (const Filled& f : kFilled) {
      // The number is used as an index without a check, so each row must stay within 0 to 199. The
      // order of the rows doesn't matter, but of two rows with one number the later would win.
      Entry& e = all[static_cast<std::size_t>(f.limeNo)];
      e.text = f.text;
      // Copied into strings because getSentakuArray() hands out a span of std::string over this
      // array.
      for (std::size_t k = 0; k < SENTAKU_NUM_MAX; ++k) e.sentaku[k] = f.sentaku[k];
      e.giwaku = f.giwaku;
    }
    return all;
  }();
  return entries;
}

const LimePro::Entry* LimePro::find(int limeNo) {
  if (limeNo < 0 || limeNo >= TALK_INDEX_NUM) return nullptr;
  return &table()[static_cast<std::size_t>(limeNo)];
}

// An unused slot has an owner too: 50 gives 0, 150 gives 1, and 200 gives -1.
int LimePro::getLimeCharaNo(int limeNo) {
  if (!find(limeNo)) return -1;
  return limeNo < TALK_INDEX_IMA ? CHARA_NO_ZERL : CHARA_NO_IMA;
}

const std::string& LimePro::getLimeText(int limeNo) {
  // Static, so that the returned reference has something lasting to refer to when the number is
  // out of range.
  static const std::string empty;
  const Entry* e = find(limeNo);
  return e ? e->text : empty;
}

// The size tells only whether the number is in range: an unused slot still yields three entries,
// so a caller must look at the texts to see whether there is a message.
std::span<const std::string> LimePro::getSentakuArray(int limeNo) {
  const Entry* e = find(limeNo);
  return e ? std::span<const std::string>(e->sentaku) : std::span<const std::string>();
}

std::span<const int> LimePro::getGiwakuArray(int limeNo) {
  const Entry* e = find(limeNo);
  return e ? std::span<const int>(e->giwaku) : std::span<const int>();
}

}  // namespace veltrana
