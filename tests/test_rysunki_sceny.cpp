// The picture generator's reading of `Szene:` lines: what a junction line puts
// where, and the error a malformed line gets.
#include "junction.h"
#include "render.h"

#include <QGuiApplication>
#include <QImage>
#include <QLineF>

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

namespace {

using rys::Arm;
using rys::JunctionKind;
using rys::Spot;

const char *nazwaRamienia(Arm a)
{
    static const char *const nazwy[] = {"N", "O", "S", "W"};
    return nazwy[int(a)];
}

// The parsed line written out again in one canonical form, so that a table row
// reads like the scene line it comes from.
std::string opis(const rys::Junction &j)
{
    std::string s;
    for (const rys::RoadUser &u : j.users) {
        if (!s.empty())
            s += ", ";
        s += u.kind.toStdString() + " " + nazwaRamienia(u.from);
        if (u.spot != Spot::Parked)
            s += std::string("-") + nazwaRamienia(u.to);
        switch (u.spot) {
        case Spot::Approach:
            break;
        case Spot::Inside:
            s += " in der Mitte";
            break;
        case Spot::Ring:
            s += " im Kreis bei " + std::to_string(u.ringAt) + "°";
            break;
        case Spot::CyclePath:
            s += " auf dem Radweg";
            break;
        case Spot::Parked:
            s += " parkt";
            break;
        }
        if (u.handSignal)
            s += " mit Handzeichen";
    }
    for (const rys::ArmSign &z : j.signs)
        s += std::string(" | Zeichen ") + z.codes.join(QLatin1Char('+')).toStdString() + " an "
            + nazwaRamienia(z.arm);
    for (Arm r : j.cyclePaths)
        s += std::string(" | Radweg ") + nazwaRamienia(r);
    return s;
}

struct Wiersz {
    JunctionKind rodzaj;
    const char *argument;
    const char *oczekiwane; // the parsed structure, or the error for a malformed line
    bool poprawny;
};

void PrintTo(const Wiersz &w, std::ostream *os)
{
    *os << w.argument;
}

class Czytanie_sceny : public testing::TestWithParam<Wiersz>
{
};

TEST_P(Czytanie_sceny, Wiersz_daje_uklad_lub_blad)
{
    const Wiersz &w = GetParam();
    rys::Junction j;
    QString blad;
    const bool ok = rys::parseJunction(w.rodzaj, QString::fromUtf8(w.argument), &j, &blad);
    ASSERT_EQ(ok, w.poprawny) << w.argument << ": " << blad.toStdString();
    if (ok)
        EXPECT_EQ(opis(j), w.oczekiwane) << w.argument;
    else
        EXPECT_EQ(blad.toStdString(), w.oczekiwane) << w.argument;
}

const Wiersz kWiersze[] = {
    {JunctionKind::Crossing, "blau:S-N,rot:O-W", "blau S-N, rot O-W", true},
    {JunctionKind::Crossing, "blau:S-N,rot:O-W|S:205,N:205,O:306,W:306",
     "blau S-N, rot O-W | Zeichen 205 an S | Zeichen 205 an N | Zeichen 306 an O"
     " | Zeichen 306 an W",
     true},
    {JunctionKind::Crossing, "blau:S-W@mitte,fuss:W-S", "blau S-W in der Mitte, fuss W-S", true},
    {JunctionKind::Crossing, "blau:S-O,fuss:O", "blau S-O, fuss O-O", true},
    {JunctionKind::Crossing, "rad:S-W@arm,blau:S-N", "rad S-W mit Handzeichen, blau S-N", true},
    {JunctionKind::Crossing, "blau:S@parken", "blau S parkt", true},
    {JunctionKind::Roundabout, "blau:S-O,rot:W-N@SW|S:205",
     "blau S-O, rot W-N im Kreis bei 225° | Zeichen 205 an S", true},
    {JunctionKind::Roundabout, "rot:O-S@N", "rot O-S im Kreis bei 0°", true},
    {JunctionKind::Roundabout, "rot:W-N@SW|S:205+215",
     "rot W-N im Kreis bei 225° | Zeichen 205+215 an S", true},
    {JunctionKind::TJunction, "blau:S-O,rad:W-O@radweg|S:205,radweg:S",
     "blau S-O, rad W-O auf dem Radweg | Zeichen 205 an S | Radweg S", true},
    {JunctionKind::TJunction, "rad:O-W@radweg|radweg:S", "rad O-W auf dem Radweg | Radweg S", true},
    {JunctionKind::Crossing, "|S:206", " | Zeichen 206 an S", true},

    {JunctionKind::Crossing, "blau:S-X", "malformed road user 'blau:S-X' (expected farbe:von-nach)",
     false},
    {JunctionKind::Crossing, "blau:S", "malformed road user 'blau:S' (expected farbe:von-nach)",
     false},
    {JunctionKind::Crossing, "lila:S-N", "unknown road user 'lila'", false},
    {JunctionKind::Crossing, "blau:S-N|", "empty sign list after '|'", false},
    {JunctionKind::Crossing, "blau:S-N|S205", "malformed arm sign 'S205' (expected ARM:NUMBER)",
     false},
    {JunctionKind::TJunction, "blau:S-N", "'blau:S-N': a T-junction has no north arm", false},
    {JunctionKind::Roundabout, "rot:W-N@NW",
     "'rot:W-N@NW': the way from W to N does not pass that place on the ring", false},
    {JunctionKind::Crossing, "rot:W-N@SW",
     "'rot:W-N@SW': a place on the ring needs a roundabout and a vehicle", false},
    {JunctionKind::Roundabout, "rot:W-N@mitte",
     "'rot:W-N@mitte': '@mitte' places a vehicle inside a crossing or T-junction; in a "
     "roundabout name the place on the ring",
     false},
    {JunctionKind::Crossing, "blau:S-N@radweg|radweg:S",
     "'blau:S-N@radweg': only a cyclist rides on a cycle path", false},
    {JunctionKind::TJunction, "rad:W-S@radweg|radweg:S",
     "'rad:W-S@radweg': a cyclist on the cycle path rides straight on", false},
    {JunctionKind::Crossing, "rad:W-O@radweg|radweg:W",
     "a cyclist on the cycle path, but no 'radweg:' beside its road", false},
    {JunctionKind::Roundabout, "blau:S-N|radweg:S",
     "'radweg:S': cycle paths are drawn at crossings and T-junctions", false},
    {JunctionKind::Crossing, "blau:S-N|radweg:S,radweg:S", "'radweg:S' given twice", false},
    {JunctionKind::Crossing, "blau:S-N|S:205+215+306",
     "'S:205+215+306': at most two signs on one post at an arm", false},
    {JunctionKind::Crossing, "rad:S-N@arm", "'rad:S-N@arm': a hand signal shows a turn", false},
    {JunctionKind::Crossing, "blau:S-N@hinten", "'blau:S-N@hinten': unknown place '@hinten'",
     false},
    {JunctionKind::Crossing,
     "blau:S-N,rot:S-N,gelb:S-N,gruen:S-N,rad:S-N,fuss:S,blau:N-S,rot:N-S,"
     "gelb:N-S",
     "more than eight road users", false},
    {JunctionKind::Crossing, "", "neither road users nor signs given", false},
};

INSTANTIATE_TEST_SUITE_P(Tabela, Czytanie_sceny, testing::ValuesIn(kWiersze));

// Where the layout puts road users, for the places a line can name.
struct Miejsca : testing::Test {
    static std::vector<rys::Placement> rozmiesc(JunctionKind rodzaj, const char *argument,
                                                rys::Junction *j)
    {
        QString blad;
        EXPECT_TRUE(rys::parseJunction(rodzaj, QString::fromUtf8(argument), j, &blad))
            << blad.toStdString();
        return rys::placeRoadUsers(*j);
    }
};

TEST_F(Miejsca, Fahrzeug_im_Kreis_steht_auf_der_Kreisfahrbahn_vor_Ihrer_Zufahrt)
{
    rys::Junction j;
    const auto p = rozmiesc(JunctionKind::Roundabout, "blau:S-O,rot:W-N@SW", &j);
    const auto g = rys::junctionGeometry(JunctionKind::Roundabout);
    ASSERT_EQ(p.size(), 2u);
    const double rot = QLineF(g.centre, p[1].centre).length();
    EXPECT_GT(rot, g.ringInner);
    EXPECT_LT(rot, g.ringOuter);
    EXPECT_LT(p[1].centre.x(), g.centre.x()); // south-west of the island
    EXPECT_GT(p[1].centre.y(), g.centre.y());
    // on the approach, outside the ring
    EXPECT_GT(QLineF(g.centre, p[0].centre).length(), g.ringOuter);
    // the red car drives round towards your entry: south-east (heading between 90° and 180°)
    EXPECT_GT(p[1].heading, 90.0);
    EXPECT_LT(p[1].heading, 180.0);
}

TEST_F(Miejsca, Fahrzeug_in_der_Mitte_steht_innerhalb_der_Kreuzung)
{
    rys::Junction j;
    const auto p = rozmiesc(JunctionKind::Crossing, "blau:S-W@mitte", &j);
    const auto g = rys::junctionGeometry(JunctionKind::Crossing);
    ASSERT_EQ(p.size(), 1u);
    EXPECT_LT(std::abs(p[0].centre.x() - g.centre.x()), g.halfRoad);
    EXPECT_LT(std::abs(p[0].centre.y() - g.centre.y()), g.halfRoad);
    EXPECT_LT(p[0].way.pointAtPercent(1).x(), g.centre.x() - g.halfRoad); // leaves to the west
}

TEST_F(Miejsca, Radfahrer_auf_dem_Radweg_faehrt_neben_der_Fahrbahn)
{
    rys::Junction j;
    const auto p = rozmiesc(JunctionKind::TJunction, "blau:S-O,rad:W-O@radweg|radweg:S", &j);
    const auto g = rys::junctionGeometry(JunctionKind::TJunction);
    ASSERT_EQ(p.size(), 2u);
    const double vomRand = p[1].centre.y() - (g.centre.y() + g.halfRoad);
    EXPECT_GT(vomRand, g.pathNear);
    EXPECT_LT(vomRand, g.pathNear + g.pathWidth);
    EXPECT_LT(p[1].centre.x(), g.centre.x() - g.halfRoad);                // comes from the west
    EXPECT_GT(p[1].way.pointAtPercent(1).x(), g.centre.x() + g.halfRoad); // rides on past
    // the car waits behind the cycle path, not on it
    EXPECT_GT(p[0].centre.y() - (g.centre.y() + g.halfRoad), g.pathNear + g.pathWidth);
}

TEST_F(Miejsca, Radfahrer_gegen_die_Fahrtrichtung_nimmt_den_Radweg_zu_seiner_Linken)
{
    rys::Junction j;
    const auto p = rozmiesc(JunctionKind::TJunction, "rad:O-W@radweg|radweg:S", &j);
    const auto g = rys::junctionGeometry(JunctionKind::TJunction);
    ASSERT_EQ(p.size(), 1u);
    EXPECT_GT(p[0].centre.y(), g.centre.y() + g.halfRoad + g.pathNear);
    EXPECT_GT(p[0].centre.x(), g.centre.x() + g.halfRoad);
}

TEST_F(Miejsca, Wer_zuerst_genannt_ist_steht_vorn)
{
    rys::Junction j;
    const auto p = rozmiesc(JunctionKind::Crossing, "rad:S-W@arm,blau:S-N", &j);
    ASSERT_EQ(p.size(), 2u);
    EXPECT_LT(p[0].centre.y(), p[1].centre.y()); // the cyclist is nearer the junction
}

TEST_F(Miejsca, Geparktes_Auto_steht_am_rechten_Rand_ohne_Weg)
{
    rys::Junction j;
    const auto p = rozmiesc(JunctionKind::Crossing, "blau:S@parken", &j);
    const auto g = rys::junctionGeometry(JunctionKind::Crossing);
    ASSERT_EQ(p.size(), 1u);
    EXPECT_TRUE(p[0].way.isEmpty());
    EXPECT_GT(p[0].centre.x(), g.centre.x() + g.halfRoad / 2);
    EXPECT_GT(p[0].centre.y(), g.centre.y() + g.halfRoad);
}

// Every way ends outside the junction on the arm it names.
TEST_F(Miejsca, Jeder_Weg_endet_auf_dem_Zielarm)
{
    for (const Wiersz &w : kWiersze) {
        if (!w.poprawny)
            continue;
        rys::Junction j;
        const auto p = rozmiesc(w.rodzaj, w.argument, &j);
        const auto g = rys::junctionGeometry(w.rodzaj);
        const double jenseits = w.rodzaj == JunctionKind::Roundabout ? g.ringOuter : g.halfRoad;
        for (size_t i = 0; i < p.size(); ++i) {
            const rys::RoadUser &u = j.users[i];
            if (u.kind == QLatin1String("fuss") || u.spot == Spot::Parked)
                continue;
            const QPointF d = p[i].way.pointAtPercent(1) - g.centre;
            const QPointF aus[] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
            const QPointF r = aus[int(u.to)];
            EXPECT_GT(QPointF::dotProduct(d, r), jenseits) << w.argument << " #" << i;
            EXPECT_LT(std::abs(d.x() * r.y() - d.y() * r.x()),
                      g.halfRoad + g.pathNear + g.pathWidth)
                << w.argument << " #" << i;
        }
    }
}

// Whether c is the colour a road user of that kind is drawn in (a car's roof,
// a cyclist's helmet).
bool eigeneFarbe(const QString &k, const QColor &c)
{
    if (k == QLatin1String("rot"))
        return c.red() > 180 && c.green() < 140 && c.blue() < 140;
    if (k == QLatin1String("blau"))
        return c.blue() > 180 && c.red() < 120;
    if (k == QLatin1String("gelb"))
        return c.red() > 200 && c.green() > 160 && c.blue() < 120;
    if (k == QLatin1String("gruen"))
        return c.green() > 140 && c.red() < 120 && c.blue() < 120;
    if (k == QLatin1String("rad"))
        return c.red() > 200 && c.green() > 120 && c.blue() < 100;
    return true;
}

// The picture has each road user where the layout says: the colour at its
// centre is its own.
TEST_F(Miejsca, Bild_zeigt_jeden_an_seinem_Platz)
{
    struct Fall {
        JunctionKind rodzaj;
        const char *zeile;
    };
    const Fall faelle[] = {
        {JunctionKind::Roundabout, "kreisverkehr:blau:S-O,rot:W-N@SW|S:205"},
        {JunctionKind::Crossing, "kreuzung:blau:S-W@mitte,gelb:N-S"},
        {JunctionKind::TJunction, "einmuendung:blau:S-O,rad:W-O@radweg|S:205,radweg:S"},
        {JunctionKind::Crossing, "kreuzung:gruen:S@parken"},
    };
    for (const Fall &f : faelle) {
        const QString zeile = QString::fromUtf8(f.zeile);
        QImage bild;
        QString blad;
        ASSERT_TRUE(rys::renderScene(zeile, &bild, &blad)) << blad.toStdString();
        rys::Junction j;
        const auto p = rozmiesc(f.rodzaj, f.zeile + zeile.indexOf(QLatin1Char(':')) + 1, &j);
        for (size_t i = 0; i < p.size(); ++i) {
            const QColor c = bild.pixelColor(p[i].centre.toPoint());
            const std::string gdzie = std::string(f.zeile) + " #" + std::to_string(i);
            EXPECT_TRUE(eigeneFarbe(j.users[i].kind, c)) << gdzie;
        }
    }
}

// The other scene kinds: a line is drawn or gets its error.
struct Szene {
    const char *zeile;
    const char *fehler; // empty when the line is drawn
};

void PrintTo(const Szene &s, std::ostream *os)
{
    *os << s.zeile;
}

class Andere_Szenen : public testing::TestWithParam<Szene>
{
};

TEST_P(Andere_Szenen, Werden_gezeichnet_oder_abgelehnt)
{
    const Szene &s = GetParam();
    QImage bild;
    QString blad;
    const bool ok = rys::renderScene(QString::fromUtf8(s.zeile), &bild, &blad);
    EXPECT_EQ(blad.toStdString(), s.fehler) << s.zeile;
    EXPECT_EQ(ok, std::string(s.fehler).empty()) << s.zeile;
    if (ok) {
        EXPECT_EQ(bild.size(), QSize(rys::kWidth, rys::kHeight));
    }
}

const Szene kSzenen[] = {
    {"kreisverkehr:blau:S-O,rot:W-N@SW|S:215", ""},
    {"einmuendung:blau:S-O,rad:W-O@radweg|S:205,radweg:S", ""},
    {"zeichen:205", ""},
    {"autobahn:einfahrt", ""},
    {"fahrzeug:anhaenger", ""},
    {"autobahn:einfahrt-dicht", ""},
    {"bahnuebergang:schranke-zu-schlange", ""},
    {"bahnuebergang:schranke-zu-nacht", ""},
    {"bahnuebergang:schranke-offen-lkw", ""},
    {"bahnuebergang:baken-radfahrer", ""},
    {"bahnuebergang:rotlicht-lkw", "unknown level crossing variant 'rotlicht-lkw'"},
    {"markierung:pfeile-linksabbieger", ""},
    {"fahrzeug:warndreieck-kuppe", ""},
    {"autobahn:standstreifen-unfall", ""},
    {"fahrzeug:anhaenger-massen||zul. Gesamtmasse 1.200 kg|Kombination", ""},
    {"fahrzeug:anhaenger-massen|Pkw|Anhänger",
     "'anhaenger-massen' needs three labels: car|trailer|combination"},
    {"fahrzeug:anhaenger-breit|links", "'anhaenger-breit' takes no labels"},
    {"fahrzeug:anhaenger-gross", "unknown vehicle view 'anhaenger-gross'"},
    {"autobahn:ueberall", "unknown motorway variant 'ueberall'"},
    {"fahrzeug:fahrrad", "unknown vehicle view 'fahrrad'"},
    {"kreuzung", "scene without kind: 'kreuzung'"},
    {"ampel:", "scene 'ampel' without argument"},
    {"wolke:grau", "unknown scene kind 'wolke'"},
};

INSTANTIATE_TEST_SUITE_P(Tabela, Andere_Szenen, testing::ValuesIn(kSzenen));

} // namespace

int main(int argc, char **argv)
{
    // The signs are set in the bundled faces; no window is shown.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    testing::InitGoogleTest(&argc, argv);
    QGuiApplication aplikacja(argc, argv);
    return RUN_ALL_TESTS();
}
