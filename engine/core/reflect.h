#pragma once
// Each component class describes itself once: its fields (name -> member) and its callable
// methods (name -> member function taking nothing or one argument). That description serves
// the scene loader, button bindings, delayed calls by name, the host's callbacks by name,
// template copies and the sim's dumps.

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/core/math.h"

namespace veldt {

class Component;
class Event;
class SceneObject;
struct TypeInfo;

// The one argument a described method may take.
using Arg = std::variant<std::monostate, int, float, bool, std::string, SceneObject*, Component*>;
enum class ArgKind { None, Int, Float, Bool, String, Object, Component };
const char* arg_kind_name(ArgKind kind);
// Converts `arg` to `kind` where the conversion is lossless in meaning (int -> float); false
// when it cannot be converted.
bool coerce_arg(Arg& arg, ArgKind kind);

enum class FieldKind { Bool, Int, Float, String, Vec2, Vec3, Quat, Object, Component, Event };
const char* field_kind_name(FieldKind kind);

struct FieldInfo {
  std::string name;
  FieldKind kind;
  bool is_list = false;
  size_t exact_size = 0;  // a list the script needs with exactly this many entries (0: any)
  // The whole numbers an Int field takes from a scene file.
  int minimum = std::numeric_limits<int>::min();
  int maximum = std::numeric_limits<int>::max();
  // Address of the member in a component: T* for a value, std::vector<T>* for a list.
  // For Component references use the ops below instead.
  std::function<void*(Component*)> address;
  // Component references (single: size 0 or 1 meaning "unset or set").
  struct RefOps {
    std::string type_name;  // the referenced type, for messages and lookup
    std::function<bool(const Component*)> accepts;
    std::function<size_t(Component*)> size;
    std::function<void(Component*, size_t)> resize;
    std::function<Component*(Component*, size_t)> get;
    std::function<void(Component*, size_t, Component*)> set;
  };
  std::shared_ptr<RefOps> ref;
};

struct MethodInfo {
  std::string name;
  ArgKind arg = ArgKind::None;
  std::string arg_type;                           // for ArgKind::Component: the accepted type
  std::function<bool(const Component*)> accepts;  // for ArgKind::Component
  std::function<void(Component*, const Arg&)> call;
};

struct TypeInfo {
  std::string name;
  std::function<std::unique_ptr<Component>()> create;
  std::vector<FieldInfo> fields;
  std::vector<MethodInfo> methods;
  // The described types it derives from (Describe::inherit), nearest first.
  std::vector<std::string> bases;
  // The methods the script schedules on itself by name (DelayedCall); a scene that holds the
  // script is refused when one of them is not a described method without argument.
  std::vector<std::string> scheduled;

  const FieldInfo* field(std::string_view n) const;
  const MethodInfo* method(std::string_view n) const;
  // Whether it is the type `n` or derives from it: a lookup by a base's name finds it.
  bool is(std::string_view n) const;
  bool schedules(std::string_view n) const;
  // "" when every scheduled name is a described method without argument, else the first problem.
  std::string scheduling_problem() const;
};

namespace detail {

template <class T>
struct is_vector : std::false_type {};
template <class T>
struct is_vector<std::vector<T>> : std::true_type {
  using element = T;
};

template <class T>
constexpr FieldKind value_kind() {
  if constexpr (std::is_same_v<T, bool>)
    return FieldKind::Bool;
  else if constexpr (std::is_same_v<T, int>)
    return FieldKind::Int;
  else if constexpr (std::is_same_v<T, float>)
    return FieldKind::Float;
  else if constexpr (std::is_same_v<T, std::string>)
    return FieldKind::String;
  else if constexpr (std::is_same_v<T, Vec2>)
    return FieldKind::Vec2;
  else if constexpr (std::is_same_v<T, Vec3>)
    return FieldKind::Vec3;
  else if constexpr (std::is_same_v<T, Quat>)
    return FieldKind::Quat;
  else if constexpr (std::is_same_v<T, SceneObject*>)
    return FieldKind::Object;
  else if constexpr (std::is_same_v<T, Event>)
    return FieldKind::Event;
  else if constexpr (std::is_pointer_v<T>)
    return FieldKind::Component;
  else
    static_assert(sizeof(T) == 0, "field type cannot be described");
}

template <class A>
constexpr ArgKind arg_kind() {
  using D = std::remove_cvref_t<A>;
  if constexpr (std::is_same_v<D, int>)
    return ArgKind::Int;
  else if constexpr (std::is_same_v<D, float>)
    return ArgKind::Float;
  else if constexpr (std::is_same_v<D, bool>)
    return ArgKind::Bool;
  else if constexpr (std::is_same_v<D, std::string> || std::is_same_v<D, std::string_view>)
    return ArgKind::String;
  else if constexpr (std::is_same_v<D, SceneObject*>)
    return ArgKind::Object;
  else if constexpr (std::is_pointer_v<D>)
    return ArgKind::Component;
  else
    static_assert(sizeof(D) == 0, "method argument cannot be described");
}

}  // namespace detail

// The name of a component class as scenes spell it; declared by VELDT_COMPONENT.
template <class T>
const char* type_name_of() {
  return T::kTypeName;
}

// Builder passed to each class's static describe().
template <class T>
class Describe {
 public:
  explicit Describe(TypeInfo& info) : info_(info) {}

  template <class M>
  Describe& field(const char* name, M T::*member) {
    FieldInfo f;
    f.name = name;
    if constexpr (detail::is_vector<M>::value) {
      using E = typename detail::is_vector<M>::element;
      f.is_list = true;
      f.kind = detail::value_kind<E>();
      if constexpr (std::is_pointer_v<E> && !std::is_same_v<E, SceneObject*>) {
        using R = std::remove_pointer_t<E>;
        f.ref = ref_ops<R>([member](Component* c) -> M& { return static_cast<T*>(c)->*member; });
      } else {
        f.address = [member](Component* c) -> void* { return &(static_cast<T*>(c)->*member); };
      }
    } else {
      f.kind = detail::value_kind<M>();
      if constexpr (std::is_pointer_v<M> && !std::is_same_v<M, SceneObject*>) {
        using R = std::remove_pointer_t<M>;
        auto ops = std::make_shared<FieldInfo::RefOps>();
        ops->type_name = type_name_of<R>();
        ops->accepts = [](const Component* c) { return dynamic_cast<const R*>(c) != nullptr; };
        ops->size = [member](Component* c) -> size_t {
          return (static_cast<T*>(c)->*member) ? 1 : 0;
        };
        ops->resize = [member](Component* c, size_t n) {
          if (n == 0) static_cast<T*>(c)->*member = nullptr;
        };
        ops->get = [member](Component* c, size_t) -> Component* {
          return static_cast<T*>(c)->*member;
        };
        ops->set = [member](Component* c, size_t, Component* v) {
          static_cast<T*>(c)->*member = dynamic_cast<R*>(v);
        };
        f.ref = ops;
      } else {
        f.address = [member](Component* c) -> void* { return &(static_cast<T*>(c)->*member); };
      }
    }
    put(info_.fields, std::move(f));
    return *this;
  }

  // The field described last is a list that scenes must give with exactly `n` entries.
  Describe& exactly(size_t n) {
    info_.fields.back().exact_size = n;
    return *this;
  }

  // A script derived from another described script takes the base's description whole: its
  // fields and methods, and its name (a lookup by the base's name finds the derived script).
  // What is described after this replaces the base's entry of the same name.
  template <class B>
  requires(std::is_base_of_v<B, T> && !std::is_same_v<B, T>) Describe& inherit() {
    Describe<B> base(info_);
    B::describe(base);
    info_.bases.insert(info_.bases.begin(), B::kTypeName);
    return *this;
  }

  // The names the script's own code passes to invoke(); invoke() refuses any other.
  Describe& schedules(std::initializer_list<const char*> names) {
    for (const char* n : names)
      if (std::find(info_.scheduled.begin(), info_.scheduled.end(), n) == info_.scheduled.end())
        info_.scheduled.push_back(n);
    return *this;
  }

  // The field described last is a whole number that scenes must give from `lo` to `hi`.
  Describe& range(int lo, int hi) {
    info_.fields.back().minimum = lo;
    info_.fields.back().maximum = hi;
    return *this;
  }

  // Members a script inherits from a shared base are described like its own.
  template <class M, class B>
  requires(std::is_base_of_v<B, T> && !std::is_same_v<B, T>) Describe& field(const char* name,
                                                                             M B::*member) {
    return field(name, static_cast<M T::*>(member));
  }
  template <class R, class B>
  requires(std::is_base_of_v<B, T> && !std::is_same_v<B, T>) Describe& method(const char* name,
                                                                              R (B::*fn)()) {
    return method(name, static_cast<R (T::*)()>(fn));
  }

  template <class R>
  Describe& method(const char* name, R (T::*fn)()) {
    MethodInfo m;
    m.name = name;
    m.call = [fn](Component* c, const Arg&) { (static_cast<T*>(c)->*fn)(); };
    put(info_.methods, std::move(m));
    return *this;
  }

  template <class R, class A>
  Describe& method(const char* name, R (T::*fn)(A)) {
    using D = std::remove_cvref_t<A>;
    MethodInfo m;
    m.name = name;
    m.arg = detail::arg_kind<A>();
    if constexpr (std::is_pointer_v<D> && !std::is_same_v<D, SceneObject*>) {
      using Target = std::remove_pointer_t<D>;
      m.arg_type = type_name_of<Target>();
      m.accepts = [](const Component* c) { return dynamic_cast<const Target*>(c) != nullptr; };
    }
    m.call = [fn](Component* c, const Arg& a) {
      T* self = static_cast<T*>(c);
      if constexpr (std::is_same_v<D, std::string_view>) {
        (self->*fn)(std::get<std::string>(a));
      } else if constexpr (std::is_pointer_v<D> && !std::is_same_v<D, SceneObject*>) {
        (self->*fn)(dynamic_cast<D>(std::get<Component*>(a)));
      } else {
        (self->*fn)(std::get<D>(a));
      }
    };
    put(info_.methods, std::move(m));
    return *this;
  }

 private:
  // One entry per name: a later description of a name replaces the earlier one.
  template <class Entry>
  static void put(std::vector<Entry>& entries, Entry e) {
    for (auto& old : entries)
      if (old.name == e.name) {
        old = std::move(e);
        return;
      }
    entries.push_back(std::move(e));
  }

  template <class R, class Get>
  static std::shared_ptr<FieldInfo::RefOps> ref_ops(Get get) {
    auto ops = std::make_shared<FieldInfo::RefOps>();
    ops->type_name = type_name_of<R>();
    ops->accepts = [](const Component* c) { return dynamic_cast<const R*>(c) != nullptr; };
    ops->size = [get](Component* c) { return get(c).size(); };
    ops->resize = [get](Component* c, size_t n) { get(c).resize(n, nullptr); };
    ops->get = [get](Component* c, size_t i) -> Component* { return get(c).at(i); };
    ops->set = [get](Component* c, size_t i, Component* v) { get(c).at(i) = dynamic_cast<R*>(v); };
    return ops;
  }

  TypeInfo& info_;
};

// Every described component type of the process, by the name scenes use.
class Registry {
 public:
  static Registry& global();

  template <class T>
  void add() {
    auto info = std::make_unique<TypeInfo>();
    info->name = T::kTypeName;
    info->create = [] { return std::unique_ptr<Component>(new T()); };
    Describe<T> d(*info);
    T::describe(d);
    T::type_info_ = info.get();
    insert(std::move(info));
  }

  const TypeInfo* find(std::string_view name) const;
  std::vector<const TypeInfo*> all() const;

 private:
  void insert(std::unique_ptr<TypeInfo> info);
  std::vector<std::unique_ptr<TypeInfo>> types_;
};

}  // namespace veldt

// Declares a component class's scene name and its type description hook. Put it first in the
// class body; define `static void describe(veldt::Describe<Class>& d)` in the class.
#define VELDT_COMPONENT(Class)                                 \
 public:                                                       \
  static constexpr const char* kTypeName = #Class;             \
  inline static const ::veldt::TypeInfo* type_info_ = nullptr; \
  const ::veldt::TypeInfo& type_info() const override {        \
    return *type_info_;                                        \
  }                                                            \
  std::uint8_t entries() const override {                      \
    static_assert(alignof(Class) <= alignof(std::max_align_t), \
                  "components are packed at the usual alignment"); \
    return ::veldt::entries_of<Class>();                       \
  }                                                            \
                                                               \
 private:
