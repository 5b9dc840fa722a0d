// Events: method references whose first parameter is the sender.
//
// TEvent<Args...> holds a handler (std::function) and, when it was bound from
// a published method (see PUBLISHED_METHOD in Published.h), that method's
// name, which is what a layout stores. Calling an unassigned event does
// nothing, so senders may call it without checking.
//
// TMethodInfo is one published method of a class: a layout names a handler
// ("OnClick = Button1Click") and the reader binds it on the root component
// being read, provided the handler's signature matches the event's.
#pragma once

#include <any>
#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>

class TObject;

template <typename... Args>
class TEvent {
public:
  using THandler = std::function<void(Args...)>;

  TEvent() = default;
  TEvent(THandler handler, std::string methodName = {})
      : FHandler(std::move(handler)), FMethodName(std::move(methodName)) {}
  template <class C, class B>
  TEvent(C* instance, void (B::*method)(Args...), std::string methodName = {})
      : FHandler([instance, method](Args... args) { (instance->*method)(std::forward<Args>(args)...); }),
        FMethodName(std::move(methodName)) {}

  explicit operator bool() const { return bool(FHandler); }
  const std::string& MethodName() const { return FMethodName; }

  void operator()(Args... args) const {
    if (FHandler) FHandler(std::forward<Args>(args)...);
  }

private:
  THandler FHandler;
  std::string FMethodName;
};

using TNotifyEvent = TEvent<TObject*>;

struct TMethodInfo {
  std::string Name;
  const std::type_info* Signature = nullptr;             // typeid(void(Args...))
  std::function<std::any(TObject& instance)> Bind;       // a TEvent<Args...> bound to the instance
};
