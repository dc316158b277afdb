#pragma once

// Made-up ids for the sample screens. No store or server knows them.
namespace Melvo::sample {

inline constexpr char kConsumable[] = "sample.coins.small";
inline constexpr char kSecondConsumable[] = "sample.coins.large";
inline constexpr char kNonConsumable[] = "sample.songbook.one";
inline constexpr char kSecondNonConsumable[] = "sample.songbook.two";
inline constexpr char kSubscription[] = "sample.club.month";
inline constexpr char kSecondSubscription[] = "sample.club.year";
inline constexpr char kOneStoreProduct[] = "0000000001";
inline constexpr char kOneStoreApplicationId[] = "SAMPLE0001";
inline constexpr int kAppId = 1000;
inline constexpr int kLeaderboardId = 1;

}  // namespace Melvo::sample
