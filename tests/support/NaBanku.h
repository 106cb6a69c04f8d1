#pragma once

#include "Bank.h"
#include "Ekrany.h"
#include "PlatformaTestowa.h"

#include <gtest/gtest.h>

#include <vector>

// A test on the real screens: the recording platform cleared, a working directory of its
// own, and every window it leaves deleted afterwards.
class Test_ekranow : public testing::Test
{
protected:
    void SetUp() override { PlatformaTestowa::Ta().Wyczysc(); }
    void TearDown() override { Zamknij_wszystkie(); }

    KatalogRoboczy katalog;
};

// The same over a question file in the working directory: a regular bank unless the
// fixture gives other records.
class Test_na_banku : public Test_ekranow
{
protected:
    void SetUp() override
    {
        Test_ekranow::SetUp();
        katalog.zapiszPytania(rekordy());
    }

    virtual std::vector<Pytanie> rekordy() { return Bank::Regularny(); }
};
