// Answer letters and scoring.
#include "exam/Ocena.h"
#include "exam/Stan.h"

#include <gtest/gtest.h>

namespace {

TEST(Litery, LettersInOrderAForEverySetFlag)
{
    struct P {
        std::int16_t a, b, c;
        const char *litery;
    };
    for (const P p : {P{0, 0, 0, ""}, P{-1, 0, 0, "A"}, P{0, -1, 0, "B"}, P{0, 0, -1, "C"},
                      P{-1, -1, 0, "AB"}, P{-1, 0, -1, "AC"}, P{0, -1, -1, "BC"},
                      P{-1, -1, -1, "ABC"}, P{1, 2, -2, ""}, P{1, -1, 5, "B"}})
        EXPECT_EQ(Litery(p.a, p.b, p.c), p.litery) << p.a << " " << p.b << " " << p.c;
}

class Punktacja : public testing::Test
{
protected:
    // Every position's correct set is A+C; the candidate answers all right.
    void SetUp() override
    {
        Zeruj_stan();
        for (int i = 1; i <= LICZBA_POZYCJI; ++i) {
            Poprawne[i][0] = -1;
            Poprawne[i][1] = 0;
            Poprawne[i][2] = -1;
            for (int a = 0; a < 3; ++a)
                Odpowiedzi[i][a] = Poprawne[i][a];
        }
    }
};

TEST_F(Punktacja, AllRightIsZeroWrongAndPassed)
{
    EXPECT_EQ(Policz_zle(), 0);
    EXPECT_TRUE(Zdany(0));
}

TEST_F(Punktacja, MoreFewerOrOtherAnswersMakeAPositionWrong)
{
    Odpowiedzi[1][1] = -1; // one too many
    Odpowiedzi[2][2] = 0;  // one too few
    Odpowiedzi[3][0] = 0;  // as many, not the same
    Odpowiedzi[3][1] = -1;
    EXPECT_TRUE(Zla_pozycja(1));
    EXPECT_TRUE(Zla_pozycja(2));
    EXPECT_TRUE(Zla_pozycja(3));
    EXPECT_FALSE(Zla_pozycja(4));
    EXPECT_EQ(Policz_zle(), 3);
}

TEST_F(Punktacja, TwoWrongPassThreeWrongFail)
{
    Odpowiedzi[5][0] = 0;
    Odpowiedzi[18][0] = 0;
    EXPECT_EQ(Policz_zle(), 2);
    EXPECT_TRUE(Zdany(Policz_zle()));
    Odpowiedzi[1][2] = 0;
    EXPECT_EQ(Policz_zle(), 3);
    EXPECT_FALSE(Zdany(Policz_zle()));
}

TEST_F(Punktacja, NothingTickedIsEighteenWrong)
{
    for (int i = 1; i <= 18; ++i)
        for (int a = 0; a < 3; ++a)
            Odpowiedzi[i][a] = 0;
    EXPECT_EQ(Policz_zle(), 18);
    EXPECT_EQ(Litery_odpowiedzi(4), "");
    EXPECT_EQ(Litery_poprawne(4), "AC");
}

TEST_F(Punktacja, AQuestionWithNoCorrectAnswerIsRightOnlyWithNothingTicked)
{
    for (int a = 0; a < 3; ++a) {
        Poprawne[7][a] = 0;
        Odpowiedzi[7][a] = 0;
    }
    EXPECT_FALSE(Zla_pozycja(7));
    Odpowiedzi[7][1] = -1;
    EXPECT_TRUE(Zla_pozycja(7));
}

TEST_F(Punktacja, CountingAgainOverUnchangedTablesGivesTheSameCount)
{
    Odpowiedzi[9][0] = 0;
    const int pierwszy = Policz_zle();
    EXPECT_EQ(Policz_zle(), pierwszy);
}

} // namespace
