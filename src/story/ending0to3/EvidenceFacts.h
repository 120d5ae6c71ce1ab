#pragma once

namespace veltrana::evidence {

// What he finds in 瑟兰娜's room and throws back at her: one source for the room and the confrontation.

// The day of her family trip (day 3), marked with a heart in her schedule and written on the card.
inline constexpr const char* TRIP_DATE = "6月15日";
// The shop that wrote the card; it has no branch outside their own town.
inline constexpr const char* CARD_SHOP = "「月见花坊」";
// The card's message (in two lines, so that no word is cut) and what it means.
inline constexpr const char* CARD_WORDS = "My sweetest girl,\nforever yours.";
inline constexpr const char* CARD_MEANING = "我最甜的女孩，永远属于你。";

}  // namespace veltrana::evidence
