#pragma once
// A callable with identity. A delegate bound to an object and a member function
// equals every other delegate made from the same object and member; one made from a
// lambda (or any other callable) equals only itself and its copies. An empty delegate
// is allowed and is skipped when called through an Event.
#include <memory>
#include <type_traits>
#include <utility>

namespace engine {

template <typename Signature> class Delegate;

template <typename R, typename... Args> class Delegate<R(Args...)> {
  public:
    Delegate() = default;
    Delegate(std::nullptr_t) {}

    // Any callable; its identity is this new delegate (and its copies).
    template <typename F, typename = std::enable_if_t<!std::is_same_v<std::decay_t<F>, Delegate> &&
                                                      std::is_invocable_r_v<R, F&, Args...>>>
    Delegate(F&& f) {
        using Fn = std::decay_t<F>;
        auto holder = std::make_shared<Fn>(std::forward<F>(f));
        _target = holder.get();
        _thunk = [](void* p, Args... args) -> R {
            return (*static_cast<Fn*>(p))(std::forward<Args>(args)...);
        };
        _owner = std::move(holder);
    }

    // Bound to an object and one of its member functions: Delegate<void()>::Bind<&T::Run>(obj).
    template <auto Member, typename T> static Delegate Bind(T* object) {
        Delegate d;
        d._target = const_cast<void*>(static_cast<const void*>(object));
        d._thunk = &MemberThunk<Member, T>;
        return d;
    }

    // A free or static function: Delegate<void()>::From<&Function>().
    template <auto Function> static Delegate From() {
        Delegate d;
        d._thunk = [](void*, Args... args) -> R { return Function(std::forward<Args>(args)...); };
        return d;
    }

    explicit operator bool() const { return _thunk != nullptr; }
    R operator()(Args... args) const { return _thunk(_target, std::forward<Args>(args)...); }

    bool operator==(const Delegate& o) const { return _thunk == o._thunk && _target == o._target; }
    bool operator==(std::nullptr_t) const { return _thunk == nullptr; }

    // The bound object, or the callable's storage; used for identity only.
    const void* Target() const { return _target; }

  private:
    template <auto Member, typename T> static R MemberThunk(void* p, Args... args) {
        return (static_cast<T*>(p)->*Member)(std::forward<Args>(args)...);
    }

    void* _target = nullptr;
    R (*_thunk)(void*, Args...) = nullptr;
    std::shared_ptr<void> _owner;
};

} // namespace engine
