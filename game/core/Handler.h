#pragma once
// A subscriber of an event: a receiving object and one of its member functions, or a free
// function. Two handlers are equal exactly when they are bound to the same object and the same
// function, which is what the duplicate check and removal compare.
#include <array>
#include <cstring>
#include <type_traits>

namespace Corvid {

template <class... Args>
class Handler {
 public:
  /// Binds `method` of `receiver` (the method may be declared on a base class of the receiver).
  template <class R, class C>
    requires std::is_base_of_v<C, R>
  Handler(R* receiver, void (C::*method)(Args...)) : _receiver(static_cast<C*>(receiver)) {
    Store(method);
    _invoke = &InvokeMember<C, decltype(method)>;
  }
  /// Binds a const `method` of `receiver`.
  template <class R, class C>
    requires std::is_base_of_v<C, R>
  Handler(const R* receiver, void (C::*method)(Args...) const)
      : _receiver(const_cast<C*>(static_cast<const C*>(receiver))) {
    Store(method);
    _invoke = &InvokeMember<const C, decltype(method)>;
  }
  /// Binds a free (or static member) function.
  Handler(void (*function)(Args...)) {
    Store(function);
    _invoke = &InvokeFunction;
  }

  /// Runs the bound function with the payload values.
  void operator()(Args... args) const { _invoke(_receiver, _function, args...); }

  /// Same receiving object and same function.
  friend bool operator==(const Handler& a, const Handler& b) {
    return a._receiver == b._receiver && a._invoke == b._invoke && a._function == b._function;
  }

 private:
  // Large enough for a member-function pointer of any class (two words on the Itanium ABI).
  struct Probe;
  using FunctionBytes = std::array<unsigned char, sizeof(void (Probe::*)())>;
  using Invoker = void (*)(void* receiver, const FunctionBytes& function, Args... args);

  template <class F>
  void Store(F function) {
    static_assert(sizeof(F) <= sizeof(FunctionBytes), "function pointer too large to bind");
    std::memcpy(_function.data(), &function, sizeof(F));
  }
  template <class F>
  static F Load(const FunctionBytes& bytes) {
    F function;
    std::memcpy(&function, bytes.data(), sizeof(F));
    return function;
  }
  template <class C, class M>
  static void InvokeMember(void* receiver, const FunctionBytes& function, Args... args) {
    (static_cast<C*>(receiver)->*Load<M>(function))(args...);
  }
  static void InvokeFunction(void*, const FunctionBytes& function, Args... args) {
    Load<void (*)(Args...)>(function)(args...);
  }

  void* _receiver = nullptr;
  FunctionBytes _function{};  // zero-filled so equality can compare every byte
  Invoker _invoke = nullptr;  // one per receiver class and signature, so it also tells classes apart
};

template <class R, class C, class... Args>
Handler(R*, void (C::*)(Args...)) -> Handler<Args...>;
template <class R, class C, class... Args>
Handler(const R*, void (C::*)(Args...) const) -> Handler<Args...>;
template <class... Args>
Handler(void (*)(Args...)) -> Handler<Args...>;

}  // namespace Corvid
