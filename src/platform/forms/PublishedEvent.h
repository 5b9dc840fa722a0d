// Publishing an event that a class keeps as a public TEvent field, so that
// layouts can bind it by method name:
//   DEFINE_CLASS(TControl, PUBLISHED_EVENT(TControl, OnClick))
#pragma once

#include "platform/framework/Published.h"

#include <string_view>

template <class C, class B, class E>
TPropertyBuilder<C, E> EventProperty(std::string_view name, E B::*field) {
  static_assert(std::is_base_of_v<B, C>, "the event belongs to the class or a base");
  TPropInfo info(
      name, TPublishedType<E>::Info(),
      [field](const TObject& instance) -> TPropValue {
        return TValueConversion<E>::ToValue(CastInstance<C>(instance).*field);
      },
      [field](TObject& instance, const TPropValue& value) {
        CastInstance<C>(instance).*field = TValueConversion<E>::FromValue(value);
      });
  return TPropertyBuilder<C, E>(std::move(info));
}

#define PUBLISHED_EVENT(Class, Name) EventProperty<Class>(#Name, &Class::Name)
