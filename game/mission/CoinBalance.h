#pragma once
// The player's coin balance ("totalCoins"): every change is one booking in the store, computed
// from the stored value inside it, and held to 0..Max so no sum can overflow.
namespace Warden {

class CoinBalance {
 public:
  CoinBalance() = delete;
  /// The most coins a balance holds; payouts beyond it are kept at it.
  static constexpr int Max = 1'000'000'000;

  /// The stored balance; a value outside 0..Max is read as the nearest end, with a warning.
  static int Read();
  /// Adds `amount` (negative to take coins) and returns the balance booked, held to 0..Max.
  static int Add(int amount);
  /// Takes `price` when the balance covers it, in one booking; false, taking nothing, otherwise.
  static bool Spend(int price);
};

}  // namespace Warden
