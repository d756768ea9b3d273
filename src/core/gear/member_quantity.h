#pragma once
// One quantity of one member: which of the main window's nine member fields (P1 … TU) an entry
// was made in, and which one was accepted last.

namespace planetary {

// Indexed as the members' arrays: sun gear 1, ring gear 2, carrier U.
enum class Member { Sun, Ring, Carrier };
enum class QuantityKind { Power, Speed, Torque };

struct MemberQuantity {
  Member member = Member::Sun;
  QuantityKind kind = QuantityKind::Power;

  // 0 … 2, the index of the member's arrays.
  constexpr int Index() const { return static_cast<int>(member); }
  friend constexpr bool operator==(MemberQuantity, MemberQuantity) = default;
};

inline constexpr MemberQuantity kP1{Member::Sun, QuantityKind::Power};
inline constexpr MemberQuantity kP2{Member::Ring, QuantityKind::Power};
inline constexpr MemberQuantity kPU{Member::Carrier, QuantityKind::Power};
inline constexpr MemberQuantity kN1{Member::Sun, QuantityKind::Speed};
inline constexpr MemberQuantity kN2{Member::Ring, QuantityKind::Speed};
inline constexpr MemberQuantity kNU{Member::Carrier, QuantityKind::Speed};
inline constexpr MemberQuantity kT1{Member::Sun, QuantityKind::Torque};
inline constexpr MemberQuantity kT2{Member::Ring, QuantityKind::Torque};
inline constexpr MemberQuantity kTU{Member::Carrier, QuantityKind::Torque};

// The quantity of the member with array index `member` (0 … 2).
constexpr MemberQuantity QuantityOf(int member, QuantityKind kind) {
  return {static_cast<Member>(member), kind};
}

}  // namespace planetary
