/*
 * Reads and books the coin balance, keeping it within 0..Max on both paths.
 */
#include "game/mission/CoinBalance.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/prefs/PreferenceStore.h"

namespace Warden {

namespace {
constexpr const char* kKey = "totalCoins";
engine::PreferenceStore& Store() { return engine::PreferenceStore::Current(); }
}  // namespace

int CoinBalance::Read() {
  const int stored = Store().GetInt(kKey);
  const int held = std::clamp(stored, 0, Max);
  if (held != stored)
    engine::Log::Warning("Coins", fmt::format("\"{}\" holds {}, outside 0..{}; read as {}", kKey, stored, Max, held));
  return held;
}

int CoinBalance::Add(int amount) { return Store().AddInt(kKey, amount, 0, Max); }

bool CoinBalance::Spend(int price) {
  bool paid = false;
  // Check and deduction share one transaction, so the balance cannot change between them. With 100
  // coins and a price of 150, nothing is booked and `paid` stays false.
  Store().Transact([&] {
    paid = Read() >= price;
    if (paid) Add(-price);
  });
  return paid;
}

}  // namespace Warden
