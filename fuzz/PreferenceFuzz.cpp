// Preference values: the input is a script of sets, deletes and reads of arbitrary keys and
// values on a fresh store, checked against a plain map after every step.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <variant>

#include "engine/prefs/PreferenceStore.h"
#include "fuzz/FuzzLog.h"

namespace {

// Takes bytes off the front of the input; reads past the end give zeros.
class Script {
 public:
  Script(const uint8_t* data, size_t size) : _data(data), _size(size) {}
  bool Done() const { return _size == 0; }
  uint8_t Byte() {
    if (_size == 0) return 0;
    --_size;
    return *_data++;
  }
  std::string Text() {
    const size_t length = std::min<size_t>(Byte() % 24, _size);
    std::string text(reinterpret_cast<const char*>(_data), length);
    _data += length;
    _size -= length;
    return text;
  }
  template <typename T>
  T Raw() {
    T value{};
    uint8_t bytes[sizeof(T)] = {};
    for (uint8_t& b : bytes) b = Byte();
    std::memcpy(&value, bytes, sizeof(T));
    return value;
  }

 private:
  const uint8_t* _data;
  size_t _size;
};

using Value = std::variant<int, float, std::string>;

void Check(bool ok) {
  if (!ok) std::abort();
}

// The store agrees with the model at `key`, for every kind of read.
void Verify(const engine::PreferenceStore& store, const std::map<std::string, Value>& model, const std::string& key) {
  const auto it = model.find(key);
  Check(store.HasKey(key) == (it != model.end()));
  const Value* held = it == model.end() ? nullptr : &it->second;
  const int* i = held ? std::get_if<int>(held) : nullptr;
  const float* f = held ? std::get_if<float>(held) : nullptr;
  const std::string* s = held ? std::get_if<std::string>(held) : nullptr;
  Check(store.GetInt(key, -7) == (i ? *i : -7));
  const float readFloat = store.GetFloat(key, 0.5f);
  Check(f ? (readFloat == *f || (std::isnan(readFloat) && std::isnan(*f))) : readFloat == 0.5f);
  Check(store.GetString(key, "-") == (s ? *s : std::string("-")));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::FuzzLog::Reset();
  auto store = engine::PreferenceStore::OpenInMemory();
  std::map<std::string, Value> model;
  Script script(data, size);
  for (int step = 0; step < 64 && !script.Done(); ++step) {
    const uint8_t op = script.Byte() % 5;
    const std::string key = script.Text();
    switch (op) {
      case 0: {
        const int value = script.Raw<int>();
        store->SetInt(key, value);
        model[key] = value;
        break;
      }
      case 1: {
        const float value = script.Raw<float>();
        store->SetFloat(key, value);
        if (!std::isnan(value)) model[key] = value;  // NaN is refused and keeps the old value
        break;
      }
      case 2: {
        const std::string value = script.Text();
        store->SetString(key, value);
        model[key] = value;
        break;
      }
      case 3:
        store->DeleteKey(key);
        model.erase(key);
        break;
      default:
        break;
    }
    Verify(*store, model, key);
  }
  return 0;
}
