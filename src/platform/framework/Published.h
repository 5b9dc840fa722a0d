// Declaring published properties and methods: what a class author writes in
// the one source file that defines a class.
//
//   DEFINE_CLASS(TLuSkinObject,
//     PUBLISHED(TLuSkinObject, Align, GetAlign, SetAlign),
//     PUBLISHED(TLuSkinObject, Color, GetColor, SetColor).Default(clWhite),
//     PUBLISHED(TLuSkinObject, Font, GetFont, SetFont),
//     PUBLISHED(TLuSkinObject, Text, GetText, SetText).Stored(&TLuSkinObject::IsTextStored),
//     PUBLISHED_READONLY(TLuSkinObject, Version, GetVersion))
//   DEFINE_CLASS(TForm1, PUBLISHED_METHOD(TForm1, Button1Click))
//
// The value type comes from the getter: bool (Boolean), char, integers (those
// that do not fit a 32-bit signed one are Int64), float and double,
// std::string (8-bit, GBK), std::u16string (wide), enumerations with
// DECLARE_ENUM_INFO, TSet<E> of such an enumeration, enumerations with their
// own PublishedTypeOf (TColor, TFontCharset: integers with identifier
// tables), pointers to TObject classes (sub-objects; component references
// when the class is a TComponent) and TEvent<...> (events). The setter must
// accept the getter's value. Getter, setter and stored condition may belong
// to a base class. A class with a constructor taking a TComponent* owner (or
// a TCollection*) or a default constructor can be created by name; abstract
// classes cannot.
#pragma once

#include "platform/framework/ClassInfo.h"
#include "platform/framework/Event.h"
#include "platform/framework/Exceptions.h"
#include "platform/framework/Set.h"

#include <cmath>
#include <concepts>
#include <initializer_list>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>

class TComponent;
class TCollection;

// Owner conversions for virtual constructors (null when the owner is of another kind).
TComponent* AsComponent(TObject* owner);
TCollection* AsCollection(TObject* owner);

template <class V>
struct TPublishedType;

template <class V>
concept TIntegerValue = std::is_integral_v<V> && !std::is_same_v<V, bool> && !std::is_same_v<V, char>;

// Integer properties hold 32-bit signed values; wider types are 64-bit ones.
template <class V>
inline constexpr bool FitsInteger = sizeof(V) < 4 || (sizeof(V) == 4 && std::is_signed_v<V>);

template <class E>
concept TOwnTypedEnum = std::is_enum_v<E> && requires(E e) {
  { PublishedTypeOf(e) } -> std::same_as<const TTypeInfo&>;
};

template <class V>
struct TPublishedType {
  static const TTypeInfo& Info() {
    if constexpr (std::is_same_v<V, bool>) return BooleanType();
    else if constexpr (std::is_same_v<V, char>) return CharType();
    else if constexpr (TIntegerValue<V>) return FitsInteger<V> ? IntegerType() : Int64Type();
    else if constexpr (std::is_same_v<V, float>) return SingleType();
    else if constexpr (std::is_same_v<V, double>) return DoubleType();
    else if constexpr (std::is_same_v<V, std::string>) return StringType();
    else if constexpr (std::is_same_v<V, std::u16string>) return WideStringType();
    else if constexpr (TOwnTypedEnum<V>) return PublishedTypeOf(V{});
    else if constexpr (std::is_enum_v<V>) {
      static const TTypeInfo info{.Kind = tkEnumeration, .Name = EnumTypeInfo(V{}).TypeName(),
                                  .Members = &EnumTypeInfo(V{})};
      return info;
    } else
      static_assert(sizeof(V) == 0, "this type cannot be published");
  }
};

template <class E>
struct TPublishedType<TSet<E>> {
  static const TTypeInfo& Info() {
    static const TTypeInfo info{.Kind = tkSet, .Name = EnumTypeInfo(E{}).TypeName(), .Members = &EnumTypeInfo(E{})};
    return info;
  }
};

template <class T>
struct TPublishedType<T*> {
  static_assert(std::is_base_of_v<TObject, T>, "object properties hold TObject classes");
  static const TTypeInfo& Info() {
    // The class info is reached through a function: classes may refer to each other.
    static const TTypeInfo info{.Kind = tkClass, .Name = "class", .ClassInfo = &T::StaticClass};
    return info;
  }
};

template <class... Args>
struct TPublishedType<TEvent<Args...>> {
  static const TTypeInfo& Info() {
    static const TTypeInfo info{.Kind = tkMethod, .Name = "event", .Signature = &typeid(void(Args...))};
    return info;
  }
};

template <class C>
const C& CastInstance(const TObject& instance) {
  if (auto self = dynamic_cast<const C*>(&instance)) return *self;
  throw EConvertError("A property of " + std::string(C::StaticClass().ClassName()) + " was used on a " +
                      std::string(instance.ClassName()));
}
template <class C>
C& CastInstance(TObject& instance) {
  return const_cast<C&>(CastInstance<C>(static_cast<const TObject&>(instance)));
}

// A double as a float property's type; beyond its range the value becomes
// an infinity of the same sign.
template <class V>
V NarrowFloat(double value) {
  if (std::isfinite(value) && std::fabs(value) > double(std::numeric_limits<V>::max()))
    return value > 0 ? std::numeric_limits<V>::infinity() : -std::numeric_limits<V>::infinity();
  return static_cast<V>(value);
}

// Conversions between a property's own value type and TPropValue.
template <class V>
struct TValueConversion {
  static TPropValue ToValue(const V& value) {
    if constexpr (std::is_same_v<V, bool> || std::is_same_v<V, char>)
      return int64_t(static_cast<unsigned char>(value));
    else if constexpr (TIntegerValue<V>)
      return int64_t(value);
    else if constexpr (std::is_enum_v<V>)
      return int64_t(static_cast<std::underlying_type_t<V>>(value));
    else if constexpr (std::is_floating_point_v<V>)
      return double(value);
    else
      return TPropValue(value);
  }
  static V FromValue(const TPropValue& value) {
    if constexpr (std::is_same_v<V, bool>)
      return std::get<int64_t>(value) != 0;
    else if constexpr (TIntegerValue<V> || std::is_same_v<V, char>)
      return static_cast<V>(std::get<int64_t>(value));
    else if constexpr (std::is_enum_v<V>)
      return static_cast<V>(static_cast<std::underlying_type_t<V>>(std::get<int64_t>(value)));
    else if constexpr (std::is_floating_point_v<V>)
      return NarrowFloat<V>(std::get<double>(value));
    else
      return std::get<V>(value);
  }
};

template <class E>
struct TValueConversion<TSet<E>> {
  static TPropValue ToValue(const TSet<E>& value) { return int64_t(value.Bits()); }
  static TSet<E> FromValue(const TPropValue& value) { return TSet<E>::FromBits(uint32_t(std::get<int64_t>(value))); }
};

template <class T>
struct TValueConversion<T*> {
  static TPropValue ToValue(T* value) { return static_cast<TObject*>(value); }
  static T* FromValue(const TPropValue& value) {
    TObject* object = std::get<TObject*>(value);
    if (!object) return nullptr;
    if (auto typed = dynamic_cast<T*>(object)) return typed;
    throw EFilerError("Invalid property value");
  }
};

template <class... Args>
struct TValueConversion<TEvent<Args...>> {
  static TPropValue ToValue(const TEvent<Args...>& value) {
    return TMethodValue{value ? std::any(value) : std::any(), value.MethodName()};
  }
  static TEvent<Args...> FromValue(const TPropValue& value) {
    const std::any& event = std::get<TMethodValue>(value).Event;
    if (!event.has_value()) return {};
    if (auto typed = std::any_cast<TEvent<Args...>>(&event)) return *typed;
    throw EFilerError("Invalid property value");
  }
};

template <class V>
inline constexpr bool IsSetValue = false;
template <class E>
inline constexpr bool IsSetValue<TSet<E>> = true;

// A property under construction: optional default and stored condition.
template <class C, class V>
class TPropertyBuilder {
public:
  explicit TPropertyBuilder(TPropInfo info) : FInfo(std::move(info)) {}

  TPropertyBuilder Default(V value) && {
    static_assert(std::is_arithmetic_v<V> || std::is_enum_v<V> || IsSetValue<V>,
                  "only ordinal and float properties declare defaults");
    FInfo.SetDefault(TValueConversion<V>::ToValue(value));
    return std::move(*this);
  }
  TPropertyBuilder Stored(bool stored) && {
    FInfo.SetStored([stored](const TObject&) { return stored; });
    return std::move(*this);
  }
  template <class B>
  TPropertyBuilder Stored(bool (B::*condition)() const) && {
    static_assert(std::is_base_of_v<B, C>, "the stored condition belongs to the class or a base");
    FInfo.SetStored([condition](const TObject& instance) { return (CastInstance<C>(instance).*condition)(); });
    return std::move(*this);
  }

  TPropInfo Build() && { return std::move(FInfo); }

private:
  TPropInfo FInfo;
};

template <class C, class V, class B, class G>
TPropInfo::TGetter MakeGetter(G getter) {
  static_assert(std::is_base_of_v<B, C>, "the getter belongs to the class or a base");
  return [getter](const TObject& instance) -> TPropValue {
    const C& self = CastInstance<C>(instance);
    return TValueConversion<V>::ToValue((const_cast<C&>(self).*getter)());
  };
}

template <class C, class V, class B, class S>
TPropInfo::TSetter MakeSetter(void (B::*setter)(S)) {
  static_assert(std::is_base_of_v<B, C>, "the setter belongs to the class or a base");
  static_assert(std::is_convertible_v<V, S>, "the setter accepts the getter's value");
  return [setter](TObject& instance, const TPropValue& value) {
    (CastInstance<C>(instance).*setter)(TValueConversion<V>::FromValue(value));
  };
}

template <class C, class B1, class G, class B2, class S>
TPropertyBuilder<C, std::remove_cvref_t<G>> Property(std::string_view name, G (B1::*getter)() const,
                                                     void (B2::*setter)(S)) {
  using V = std::remove_cvref_t<G>;
  return TPropertyBuilder<C, V>(
      TPropInfo(name, TPublishedType<V>::Info(), MakeGetter<C, V, B1>(getter), MakeSetter<C, V>(setter)));
}
template <class C, class B1, class G, class B2, class S>
TPropertyBuilder<C, std::remove_cvref_t<G>> Property(std::string_view name, G (B1::*getter)(), void (B2::*setter)(S)) {
  using V = std::remove_cvref_t<G>;
  return TPropertyBuilder<C, V>(
      TPropInfo(name, TPublishedType<V>::Info(), MakeGetter<C, V, B1>(getter), MakeSetter<C, V>(setter)));
}
template <class C, class B, class G>
TPropertyBuilder<C, std::remove_cvref_t<G>> Property(std::string_view name, G (B::*getter)() const) {
  using V = std::remove_cvref_t<G>;
  return TPropertyBuilder<C, V>(TPropInfo(name, TPublishedType<V>::Info(), MakeGetter<C, V, B>(getter), nullptr));
}
template <class C, class B, class G>
TPropertyBuilder<C, std::remove_cvref_t<G>> Property(std::string_view name, G (B::*getter)()) {
  using V = std::remove_cvref_t<G>;
  return TPropertyBuilder<C, V>(TPropInfo(name, TPublishedType<V>::Info(), MakeGetter<C, V, B>(getter), nullptr));
}

template <class C, class B, class... Args>
TMethodInfo Method(std::string_view name, void (B::*method)(Args...)) {
  static_assert(std::is_base_of_v<B, C>, "the method belongs to the class or a base");
  std::string methodName(name);
  return TMethodInfo{methodName, &typeid(void(Args...)), [method, methodName](TObject& instance) -> std::any {
                       return TEvent<Args...>(&CastInstance<C>(instance), method, methodName);
                     }};
}

// One published member of a class: a property or a method.
struct TPublished {
  template <class C, class V>
  TPublished(TPropertyBuilder<C, V>&& property) : Property(std::move(property).Build()) {}
  TPublished(TMethodInfo method) : Method(std::move(method)) {}
  std::optional<TPropInfo> Property;
  std::optional<TMethodInfo> Method;
};

template <class C>
constexpr TClassInfo::TFactory ClassFactory() {
  if constexpr (std::is_abstract_v<C>)
    return nullptr;
  else if constexpr (std::is_constructible_v<C, TComponent*>)
    return [](TObject* owner) -> TObject* { return new C(AsComponent(owner)); };
  else if constexpr (std::is_constructible_v<C, TCollection*>)
    return [](TObject* owner) -> TObject* { return new C(AsCollection(owner)); };
  else if constexpr (std::is_default_constructible_v<C>)
    return [](TObject*) -> TObject* { return new C(); };
  else
    return nullptr;
}

template <class C>
TClassInfo MakeClassInfo(std::string_view name, std::initializer_list<TPublished> members) {
  std::vector<TPropInfo> properties;
  std::vector<TMethodInfo> methods;
  for (const TPublished& member : members) {
    if (member.Property) properties.push_back(*member.Property);
    if (member.Method) methods.push_back(*member.Method);
  }
  return TClassInfo(name, &C::inherited::StaticClass(), ClassFactory<C>(), std::move(properties), std::move(methods));
}

#define DEFINE_CLASS(Class, ...)                                                      \
  const TClassInfo& Class::StaticClass() {                                            \
    static const TClassInfo info = MakeClassInfo<Class>(#Class, {__VA_ARGS__});       \
    return info;                                                                      \
  }

#define PUBLISHED(Class, Name, Getter, Setter) Property<Class>(#Name, &Class::Getter, &Class::Setter)
#define PUBLISHED_READONLY(Class, Name, Getter) Property<Class>(#Name, &Class::Getter)
#define PUBLISHED_METHOD(Class, Name) Method<Class>(#Name, &Class::Name)
