#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/TypeCast.h"

namespace {

struct Base {
    virtual ~Base() = default;
};
// Contracts: at an offset from Base in the classes that implement them.
struct IFirst {
    virtual ~IFirst() = default;
    long first = 1;
};
struct ISecond {
    virtual ~ISecond() = default;
    long second = 2;
};
struct Both : Base, IFirst, ISecond {};
struct OnlySecond : Base, ISecond {};
struct Neither : Base {};
// IFirst twice: a cast to it is ambiguous, so there is none.
struct FirstA : IFirst {};
struct FirstB : IFirst {};
struct Twice : Base, FirstA, FirstB {};
// Many more classes than the table starts with, so that it grows while answers are kept.
template <int N>
struct Many : Base, ISecond {};

template <int... N>
void AddMany(std::vector<std::unique_ptr<Base>>& out, std::integer_sequence<int, N...>) {
    (out.push_back(std::make_unique<Many<N>>()), ...);
}

TEST(TypeCast, AnswersAsDynamicCastDoesForEveryTypeAgainAndAgain) {
    std::vector<std::unique_ptr<Base>> objects;
    objects.push_back(std::make_unique<Both>());
    objects.push_back(std::make_unique<OnlySecond>());
    objects.push_back(std::make_unique<Neither>());
    objects.push_back(std::make_unique<Twice>());
    AddMany(objects, std::make_integer_sequence<int, 40>());
    objects.push_back(std::make_unique<Both>());  // a second object of a type already seen

    for (int round = 0; round < 3; ++round) {
        for (const auto& object : objects) {
            Base* p = object.get();
            EXPECT_EQ(engine::TypeCast<IFirst>(p), dynamic_cast<IFirst*>(p));
            EXPECT_EQ(engine::TypeCast<ISecond>(p), dynamic_cast<ISecond*>(p));
            EXPECT_EQ(engine::TypeCast<Both>(p), dynamic_cast<Both*>(p));
            const Base* constant = p;
            EXPECT_EQ(engine::TypeCast<const ISecond>(constant),
                      dynamic_cast<const ISecond*>(constant));
        }
    }
    EXPECT_NE(engine::TypeCast<ISecond>(objects[0].get()), nullptr);
    EXPECT_EQ(engine::TypeCast<ISecond>(objects[0].get())->second, 2);
    EXPECT_EQ(engine::TypeCast<IFirst>(objects[3].get()), nullptr);
    EXPECT_EQ(engine::TypeCast<IFirst>(static_cast<Base*>(nullptr)), nullptr);
}

}  // namespace
