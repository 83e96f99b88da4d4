#pragma once

#include <array>
#include <cstddef>
#include <cstring>
#include <type_traits>

// A pointer to a field or method of any class, kept without its type so that it can be stored and compared.
class ErasedMember {
 public:
  ErasedMember() = default;

  template <class Member>
  requires std::is_member_pointer_v<Member>
  explicit ErasedMember(Member member) {
    static_assert(sizeof member <= sizeof _bytes);
    std::memcpy(_bytes.data(), &member, sizeof member);
  }

  // Member must be the type that was stored.
  template <class Member>
  Member As() const {
    Member member;
    std::memcpy(&member, _bytes.data(), sizeof member);
    return member;
  }

  bool operator==(const ErasedMember&) const = default;

 private:
  std::array<std::byte, 2 * sizeof(void*)> _bytes{};
};
