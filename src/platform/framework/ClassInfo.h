// Run-time classes. Every streamable class carries a TClassInfo: its name, its
// parent class, a virtual constructor (taking the owner) and its published
// properties and methods. TObject is the root of the hierarchy.
//
// A class joins with one line in its declaration and one definition:
//   class TFoo : public TComponent {
//     DECLARE_CLASS(TFoo, TComponent)
//   public: ...
//   };
//   DEFINE_CLASS(TFoo, PUBLISHED(TFoo, Width, GetWidth, SetWidth).Default(0))   // Published.h
//
// Properties() lists the published properties in declaration order, those of
// base classes first; a class that publishes a base property again (say, with
// another default) replaces it in its base position. Lookups by name ignore
// ASCII letter case.
#pragma once

#include "platform/framework/Event.h"
#include "platform/framework/PropInfo.h"

#include <string>
#include <string_view>
#include <vector>

class TObject;

class TClassInfo {
public:
  using TFactory = TObject* (*)(TObject* owner);

  TClassInfo(std::string_view name, const TClassInfo* parent, TFactory factory, std::vector<TPropInfo> properties,
             std::vector<TMethodInfo> methods);
  TClassInfo(const TClassInfo&) = delete;
  TClassInfo& operator=(const TClassInfo&) = delete;

  std::string_view ClassName() const { return FName; }
  const TClassInfo* ClassParent() const { return FParent; }
  bool InheritsFrom(const TClassInfo& other) const;

  // The virtual constructor: components receive the owner, collection items
  // their collection. Throws for abstract classes.
  bool CanCreate() const { return FFactory != nullptr; }
  TObject* CreateInstance(TObject* owner) const;

  const std::vector<const TPropInfo*>& Properties() const { return FProperties; }
  const TPropInfo* FindProperty(std::string_view name) const;
  const TMethodInfo* FindMethod(std::string_view name) const;

private:
  std::string_view FName;
  const TClassInfo* FParent;
  TFactory FFactory;
  std::vector<TPropInfo> FOwnProperties;
  std::vector<TMethodInfo> FOwnMethods;
  std::vector<const TPropInfo*> FProperties;
};

#define DECLARE_CLASS(Class, Base)                                                \
public:                                                                           \
  using inherited = Base;                                                         \
  static const TClassInfo& StaticClass();                                         \
  const TClassInfo& ClassType() const override { return StaticClass(); }          \
                                                                                  \
private:

class TObject {
public:
  TObject() = default;
  TObject(const TObject&) = delete;
  TObject& operator=(const TObject&) = delete;
  virtual ~TObject() = default;

  static const TClassInfo& StaticClass();
  virtual const TClassInfo& ClassType() const { return StaticClass(); }
  std::string_view ClassName() const { return ClassType().ClassName(); }
  bool InheritsFrom(const TClassInfo& other) const { return ClassType().InheritsFrom(other); }
};
