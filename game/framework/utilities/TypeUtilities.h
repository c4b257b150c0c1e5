#pragma once
// Lists a type's public constants of one exact type. A type offers its constants by
// specialising TypeConstants:
//   template <> struct TypeConstants<Keys> {
//       static auto Values() { return std::make_tuple(Keys::First, Keys::Second, Keys::Limit); }
//       using Base = BaseKeys; // optional: constants inherited from a base type
//   };
#include <tuple>
#include <type_traits>
#include <vector>

template <typename Type> struct TypeConstants;

class TypeUtilities {
  public:
    // The constants declared by Type whose type is exactly T, in field order, followed by
    // those of its base types.
    template <typename T, typename Type> static std::vector<T> GetAllPublicConstantValues() {
        std::vector<T> result;
        Collect<T, Type>(result);
        return result;
    }

  private:
    template <typename T, typename Type> static void Collect(std::vector<T>& out) {
        std::apply(
            [&out](const auto&... values) {
                (
                    [&out](const auto& v) {
                        if constexpr (std::is_same_v<std::remove_cvref_t<decltype(v)>, T>) {
                            out.push_back(v);
                        }
                    }(values),
                    ...);
            },
            TypeConstants<Type>::Values());
        if constexpr (requires { typename TypeConstants<Type>::Base; }) {
            Collect<T, typename TypeConstants<Type>::Base>(out);
        }
    }
};
