// Scenes that show one object: signs on a post, traffic lights, the police
// officer, dashboard warning lamps and side views of vehicles.
#include "render.h"

#include <QLinearGradient>
#include <QPolygonF>
#include <QRadialGradient>
#include <QStringList>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <vector>

namespace rys {
namespace {

const QColor kLampRed{0xe8, 0x2c, 0x22};
const QColor kLampAmber{0xf6, 0xa8, 0x00};
const QColor kLampGreen{0x1f, 0xb5, 0x4c};
const QColor kLampBlue{0x2f, 0x72, 0xe8};

void groundShadow(QPainter& p, QPointF c, double rx, double ry)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 40));
    p.drawEllipse(c, rx, ry);
}

}  // namespace

// ---- signs on a post -----------------------------------------------------

bool sceneSigns(QPainter& p, const QString& arg, QString* err)
{
    // "N+M|Z": signs N and M on one post, the additional panel Z below them
    QString signsPart = arg;
    QString panel;
    const qsizetype bar = arg.indexOf(QLatin1Char('|'));
    if (bar >= 0) {
        signsPart = arg.left(bar).trimmed();
        panel = arg.mid(bar + 1).trimmed();
        if (panel.isEmpty()) {
            *err = QStringLiteral("empty additional panel in 'zeichen:%1'").arg(arg);
            return false;
        }
        if (!panel.startsWith(QLatin1Char('1'))
            || panel.section(QLatin1Char('-'), 0, 0).size() != 4) {
            *err = QStringLiteral("'%1' is not an additional panel (10xx-NN)").arg(panel);
            return false;
        }
    }
    QStringList codes = signsPart.split(QLatin1Char('+'));
    if (codes.size() > 3) {
        *err = QStringLiteral("more than three signs on one post");
        return false;
    }
    if (!panel.isEmpty())
        codes << panel;
    std::vector<SignSize> sizes;
    for (QString& c : codes) {
        c = c.trimmed();
        SignSize s;
        if (c.isEmpty()) {
            *err = QStringLiteral("empty sign number in 'zeichen:%1'").arg(arg);
            return false;
        }
        if (!signSize(c, &s)) {
            *err = signProblem(c);
            return false;
        }
        sizes.push_back(s);
    }

    const double gap = 7;
    double totalH = 0, maxW = 0;
    for (const SignSize& s : sizes) {
        totalH += s.h;
        maxW = std::max(maxW, s.w);
    }
    totalH += gap * double(sizes.size() - 1);
    const double scale = std::min({305.0 / totalH, 430.0 / maxW, 2.45});
    const double cx = kWidth / 2.0;
    double y = (kHeight - totalH * scale) / 2.0 - 4;

    // post
    const double postW = std::max(8.0, 5.5 * scale);
    QLinearGradient pg(cx - postW / 2, 0, cx + postW / 2, 0);
    pg.setColorAt(0, QColor(0x9a, 0x9e, 0xa2));
    pg.setColorAt(0.5, QColor(0xd4, 0xd7, 0xda));
    pg.setColorAt(1, QColor(0x86, 0x8a, 0x8e));
    p.setPen(Qt::NoPen);
    p.setBrush(pg);
    p.drawRect(QRectF(cx - postW / 2, y + sizes.front().h * scale / 2, postW, kHeight));

    for (qsizetype i = 0; i < codes.size(); ++i) {
        const double h = sizes[size_t(i)].h * scale;
        drawSign(p, codes[i], {cx, y + h / 2}, h);
        y += h + gap * scale;
    }
    return true;
}

// ---- traffic light -------------------------------------------------------

bool sceneTrafficLight(QPainter& p, const QString& arg, QString* err)
{
    static const QStringList states{QStringLiteral("rot"),         QStringLiteral("gelb"),
                                    QStringLiteral("gruen"),       QStringLiteral("rotgelb"),
                                    QStringLiteral("aus"),         QStringLiteral("rot+gruenpfeil"),
                                    QStringLiteral("gelbblinkend")};
    if (!states.contains(arg)) {
        *err = QStringLiteral("unknown traffic light state '%1'").arg(arg);
        return false;
    }
    const bool arrow = arg == QLatin1String("rot+gruenpfeil");
    const bool red = arg.startsWith(QLatin1String("rot"));
    const bool yellow = arg == QLatin1String("gelb") || arg == QLatin1String("rotgelb")
        || arg == QLatin1String("gelbblinkend");
    const bool green = arg == QLatin1String("gruen");
    const double cx = arrow ? 190 : 240;

    // pole and housing
    QLinearGradient pg(cx - 10, 0, cx + 10, 0);
    pg.setColorAt(0, QColor(0x80, 0x84, 0x88));
    pg.setColorAt(0.5, QColor(0xc4, 0xc8, 0xcc));
    pg.setColorAt(1, QColor(0x70, 0x74, 0x78));
    p.setPen(Qt::NoPen);
    p.setBrush(pg);
    p.drawRect(QRectF(cx - 10, 290, 20, 70));
    // back plate with white border
    box(p, QColor(0xf4, 0xf4, 0xf4), QRectF(cx - 66, 10, 132, 290), 14);
    box(p, QColor(0x22, 0x22, 0x22), QRectF(cx - 61, 15, 122, 280), 11);
    box(p, QColor(0x3a, 0x3c, 0x3e), QRectF(cx - 50, 24, 100, 262), 10);

    struct Lamp {
        double y;
        QColor on, off;
        bool lit;
    };
    const Lamp lamps[] = {
        {69, kLampRed, QColor(0x4a, 0x26, 0x24), red},
        {155, QColor(0xff, 0xc0, 0x10), QColor(0x4a, 0x40, 0x22), yellow},
        {241, kLampGreen, QColor(0x22, 0x44, 0x2c), green},
    };
    for (const Lamp& l : lamps) {
        const QPointF c(cx, l.y);
        disc(p, QColor(0x15, 0x15, 0x15), c, 38);
        if (l.lit) {
            QRadialGradient g(c + QPointF(-8, -8), 40);
            g.setColorAt(0, l.on.lighter(150));
            g.setColorAt(0.6, l.on);
            g.setColorAt(1, l.on.darker(115));
            p.setPen(Qt::NoPen);
            p.setBrush(g);
            p.drawEllipse(c, 33, 33);
        } else {
            disc(p, l.off, c, 33);
            p.setPen(QPen(QColor(255, 255, 255, 30), 3));
            p.setBrush(Qt::NoBrush);
            p.drawArc(QRectF(c.x() - 24, c.y() - 24, 48, 48), 100 * 16, 70 * 16);
        }
        // visor
        p.setPen(QPen(QColor(0x12, 0x12, 0x12), 7, Qt::SolidLine, Qt::FlatCap));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(c.x() - 41, c.y() - 41, 82, 82), 20 * 16, 140 * 16);
    }
    if (red)
        glow(p, {cx, 69}, 60, kLampRed);
    if (green)
        glow(p, {cx, 241}, 60, kLampGreen);
    if (yellow)
        glow(p, {cx, 155}, 60, QColor(0xff, 0xc0, 0x10));
    if (arg == QLatin1String("gelbblinkend")) {
        // rays on both sides show the blinking
        for (int side : {-1, 1}) {
            for (double a : {-28.0, 0.0, 28.0}) {
                const double rad = qDegreesToRadians(a);
                const QPointF d(side * std::cos(rad), std::sin(rad));
                const QPointF c(cx, 155);
                stroke(p, QColor(0xf0, 0xa0, 0x00), 6, {c + d * 76, c + d * 100});
            }
        }
    }
    if (arrow) {
        stroke(p, QColor(0x80, 0x84, 0x88), 8, {{cx + 61, 69}, {cx + 112, 69}});
        drawSign(p, QStringLiteral("720"), {cx + 160, 69}, 66);
    }
    return true;
}

// ---- police officer ------------------------------------------------------

namespace {

void officerArm(QPainter& p, QPointF shoulder, QPointF hand)
{
    const QPointF elbow = shoulder + (hand - shoulder) * 0.45;
    p.setPen(QPen(col::police, 24, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(shoulder, elbow);
    p.setPen(QPen(col::white, 22, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(elbow, hand);
    p.setPen(QPen(QColor(0xb0, 0xb4, 0xb8), 1.2));
    p.setBrush(col::white);
    p.drawEllipse(hand, 12.5, 12.5);
}

void officerInset(QPainter& p, bool armsAlongCar)
{
    const QRectF r(343, 190, 128, 128);
    p.setPen(QPen(col::edge, 1.2));
    p.setBrush(col::grass);
    p.drawRoundedRect(r, 6, 6);
    const QPointF c = r.center();
    box(p, col::road, QRectF(c.x() - 22, r.top() + 1, 44, r.height() - 2));
    box(p, col::road, QRectF(r.left() + 1, c.y() - 22, r.width() - 2, 44));
    // own car coming from the south
    drawCarTop(p, {c.x() + 11, r.bottom() - 22}, 0, col::ownCar, 24, 13);
    // officer: arms as a white bar, body as a disc, nose shows where he looks
    p.save();
    p.translate(c);
    if (armsAlongCar)
        p.rotate(90);
    p.setPen(QPen(col::police, 1.5));
    p.setBrush(col::white);
    p.drawRoundedRect(QRectF(-24, -3.5, 48, 7), 3, 3);
    disc(p, col::police, {0, 0}, 8.5);
    disc(p, col::white, {0, 0}, 4.5);
    poly(p, col::police, {{-4, 7}, {4, 7}, {0, 13}});
    p.restore();
}

}  // namespace

bool scenePolice(QPainter& p, const QString& arg, QString* err)
{
    const bool up = arg == QLatin1String("arm-hoch");
    const bool front = arg == QLatin1String("seitlich");
    const bool flank = arg == QLatin1String("seitlich-flanke");
    if (!up && !front && !flank) {
        *err = QStringLiteral("unknown police posture '%1'").arg(arg);
        return false;
    }
    // street in the background
    box(p, QColor(0xd6, 0xd8, 0xda), QRectF(0, 250, kWidth, kHeight - 250));
    stroke(p, QColor(0xff, 0xff, 0xff), 5, {{0, 300}, {kWidth, 300}});
    const double cx = up ? 240 : (flank ? 200 : 190);
    groundShadow(p, {cx, 330}, 60, 10);

    const QColor trousers(0x1a, 0x26, 0x40);
    if (!flank) {
        box(p, trousers, QRectF(cx - 34, 205, 29, 118), 4);
        box(p, trousers, QRectF(cx + 5, 205, 29, 118), 4);
        box(p, col::black, QRectF(cx - 38, 316, 34, 14), 6);
        box(p, col::black, QRectF(cx + 4, 316, 34, 14), 6);
        // arms behind the body first when hanging
        if (up) {
            officerArm(p, {cx - 42, 134}, {cx - 50, 228});
        }
        poly(p, col::police, {{cx - 46, 124}, {cx + 46, 124}, {cx + 38, 214}, {cx - 38, 214}});
        disc(p, col::police, {cx - 40, 134}, 14);
        disc(p, col::police, {cx + 40, 134}, 14);
        box(p, col::white, QRectF(cx - 38, 200, 76, 11));
        poly(p, col::white, {{cx - 10, 124}, {cx + 10, 124}, {cx, 142}});
        box(p, QColor(0xe8, 0xc4, 0x30), QRectF(cx + 14, 140, 16, 10), 2);  // badge
        if (up) {
            officerArm(p, {cx + 40, 134}, {cx + 46, 18});
        } else {
            officerArm(p, {cx - 40, 134}, {cx - 150, 134});
            officerArm(p, {cx + 40, 134}, {cx + 150, 134});
        }
        box(p, col::skin, QRectF(cx - 8, 108, 16, 18));
        disc(p, col::skin, {cx, 92}, 22);
        disc(p, col::black, {cx - 8, 90}, 2.4);
        disc(p, col::black, {cx + 8, 90}, 2.4);
        stroke(p, QColor(0x9a, 0x5a, 0x40), 2, {{cx - 6, 102}, {cx + 6, 102}});
        // cap
        box(p, col::white, QRectF(cx - 27, 58, 54, 17), 6);
        box(p, col::police, QRectF(cx - 24, 71, 48, 7));
        box(p, col::black, QRectF(cx - 25, 77, 50, 5), 2);
        disc(p, QColor(0xe8, 0xc4, 0x30), {cx, 66}, 4);
    } else {
        // seen from his side: he looks to the left, the arm towards us is
        // foreshortened to the glove in front of his shoulder
        box(p, trousers, QRectF(cx - 15, 205, 30, 118), 4);
        box(p, col::black, QRectF(cx - 30, 316, 46, 14), 6);
        poly(p, col::police, {{cx - 24, 124}, {cx + 24, 124}, {cx + 20, 214}, {cx - 22, 214}});
        box(p, col::white, QRectF(cx - 22, 200, 43, 11));
        box(p, col::skin, QRectF(cx - 7, 108, 14, 18));
        disc(p, col::skin, {cx, 92}, 22);
        poly(p, col::skin, {{cx - 21, 86}, {cx - 28, 98}, {cx - 20, 99}});
        disc(p, col::black, {cx - 12, 89}, 2.4);
        box(p, col::white, QRectF(cx - 24, 58, 50, 17), 6);
        box(p, col::police, QRectF(cx - 22, 71, 46, 7));
        poly(p, col::black, {{cx - 22, 77}, {cx - 40, 80}, {cx - 40, 83}, {cx - 20, 83}});
        // both arms point along our way: the far one shows behind his back,
        // the near one comes towards us, foreshortened, with the glove big
        p.setPen(QPen(QColor(0xb0, 0xb4, 0xb8), 1.2));
        p.setBrush(col::white);
        p.drawEllipse(QPointF(cx + 25, 140), 8, 8);  // far glove behind his back
        p.setPen(QPen(col::police, 26, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(cx + 2, 138), QPointF(cx - 4, 146));
        p.setPen(QPen(QColor(0xb0, 0xb4, 0xb8), 1.2));
        p.setBrush(col::white);
        p.drawEllipse(QPointF(cx - 8, 152), 17, 16);  // sleeve end towards us
        p.setBrush(QColor(0xf4, 0xf4, 0xf4));
        p.drawEllipse(QPointF(cx - 10, 155), 10, 9);  // the hand
    }
    if (!up)
        officerInset(p, flank);
    return true;
}

// ---- dashboard warning lamps ---------------------------------------------

namespace {

void lampHeadlight(QPainter& p, const QColor& c, bool facingLeft)
{
    p.save();
    if (!facingLeft)
        p.scale(-1, 1);
    QPainterPath lamp;
    lamp.moveTo(-4, -26);
    lamp.cubicTo(42, -26, 42, 26, -4, 26);
    lamp.closeSubpath();
    p.setPen(QPen(c, 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(lamp);
    p.restore();
}

void drawLampSymbol(QPainter& p, const QString& what)
{
    auto is = [&](const char* s) { return what == QLatin1String(s); };
    if (is("oeldruck")) {
        const QColor c = kLampRed;
        QPainterPath can;
        can.moveTo(-30, 18);
        can.lineTo(-30, -4);
        can.lineTo(-8, -4);
        can.lineTo(-2, -10);
        can.lineTo(14, -10);
        can.lineTo(22, -2);
        can.lineTo(44, -12);
        can.lineTo(46, -8);
        can.lineTo(22, 18);
        can.closeSubpath();
        p.setPen(QPen(c, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(c);
        p.drawPath(can);
        box(p, c, QRectF(-1, -17, 10, 6), 1);
        stroke(p, c, 5, {{-30, 0}, {-44, -8}, {-46, 4}, {-34, 10}});
        QPainterPath drop;
        drop.moveTo(45, 0);
        drop.cubicTo(46, 6, 51, 10, 49, 14);
        drop.cubicTo(47, 19, 41, 18, 41, 13);
        drop.cubicTo(41, 9, 44, 6, 45, 0);
        p.setPen(Qt::NoPen);
        p.drawPath(drop);
    } else if (is("bremse")) {
        const QColor c = kLampRed;
        p.setPen(QPen(c, 6, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(0, 0), 25, 25);
        p.drawArc(QRectF(-38, -38, 76, 76), 140 * 16, 80 * 16);
        p.drawArc(QRectF(-38, -38, 76, 76), -40 * 16, 80 * 16);
        poly(p, c, {{-4, -16}, {4, -16}, {2.5, 6}, {-2.5, 6}});
        disc(p, c, {0, 13}, 4);
    } else if (is("batterie")) {
        const QColor c = kLampRed;
        box(p, c, QRectF(-38, -20, 76, 46), 4);
        box(p, c, QRectF(-30, -28, 14, 9), 1);
        box(p, c, QRectF(16, -28, 14, 9), 1);
        const QColor bg(0x1c, 0x1c, 0x1e);
        box(p, bg, QRectF(-30, 0, 16, 5));
        box(p, bg, QRectF(14, 0, 16, 5));
        box(p, bg, QRectF(19.5, -5.5, 5, 16));
    } else if (is("motor")) {
        const QColor c = kLampAmber;
        QPainterPath e;
        e.moveTo(-26, -14);
        e.lineTo(-8, -14);
        e.lineTo(-8, -20);
        e.lineTo(-16, -20);
        e.moveTo(-8, -20);
        e.lineTo(10, -20);
        e.moveTo(2, -20);
        e.lineTo(2, -14);
        e.lineTo(16, -14);
        e.lineTo(22, -6);
        e.lineTo(30, -6);
        e.lineTo(30, -14);
        e.lineTo(38, -14);
        e.lineTo(38, 22);
        e.lineTo(30, 22);
        e.lineTo(30, 12);
        e.lineTo(22, 12);
        e.lineTo(12, 24);
        e.lineTo(-18, 24);
        e.lineTo(-26, 14);
        e.lineTo(-26, -14);
        e.moveTo(-26, 2);
        e.lineTo(-38, 2);
        e.moveTo(-38, -8);
        e.lineTo(-38, 14);
        p.setPen(QPen(c, 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(e);
    } else if (is("fernlicht")) {
        const QColor c = kLampBlue;
        p.translate(10, 0);
        lampHeadlight(p, c, true);
        for (int i = -2; i <= 2; ++i)
            stroke(p, c, 6, {{-44, i * 11.0}, {-16, i * 11.0}});
    } else if (is("abblend")) {
        const QColor c = kLampGreen;
        p.translate(10, 0);
        lampHeadlight(p, c, true);
        for (int i = -2; i <= 2; ++i)
            stroke(p, c, 6, {{-16, i * 11.0 - 3}, {-42, i * 11.0 + 9}});
    } else if (is("nebelschluss")) {
        const QColor c = kLampAmber;
        p.translate(-12, 0);
        lampHeadlight(p, c, false);
        for (int i = -1; i <= 1; ++i)
            stroke(p, c, 6, {{16, i * 14.0}, {46, i * 14.0}});
        QPainterPath w;
        w.moveTo(31, -30);
        w.cubicTo(24, -18, 38, -12, 31, 0);
        w.cubicTo(24, 12, 38, 18, 31, 30);
        p.setPen(QPen(c, 4.5, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(w);
    } else if (is("reifendruck")) {
        const QColor c = kLampAmber;
        QPainterPath t;
        t.moveTo(-26, -28);
        t.cubicTo(-20, -18, -36, -6, -32, 8);
        t.cubicTo(-30, 18, -26, 24, -22, 26);
        t.lineTo(22, 26);
        t.cubicTo(26, 24, 30, 18, 32, 8);
        t.cubicTo(36, -6, 20, -18, 26, -28);
        p.setPen(QPen(c, 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(t);
        for (int i = -2; i <= 2; ++i)
            stroke(p, c, 5, {{i * 9.0, 27}, {i * 9.0, 35}});
        poly(p, c, {{-4, -18}, {4, -18}, {2.5, 6}, {-2.5, 6}});
        disc(p, c, {0, 14}, 4);
    } else if (is("kuehlwasser")) {
        const QColor c = kLampRed;
        p.setPen(QPen(c, 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawLine(QPointF(0, -36), QPointF(0, 6));
        disc(p, c, {0, 10}, 8);
        for (int i = 0; i < 3; ++i)
            stroke(p, c, 5, {{4, -30.0 + i * 10}, {16, -30.0 + i * 10}});
        for (int row = 0; row < 2; ++row) {
            QPainterPath w;
            const double y = 24 + row * 11;
            w.moveTo(-40, y);
            for (int k = 0; k < 4; ++k) {
                const double x = -40 + k * 20;
                w.cubicTo(x + 5, y - 6, x + 10, y - 6, x + 10, y);
                w.cubicTo(x + 15, y + 6, x + 20, y + 6, x + 20, y);
            }
            p.setPen(QPen(c, 4.5, Qt::SolidLine, Qt::RoundCap));
            p.drawPath(w);
        }
    } else if (is("airbag")) {
        const QColor c = kLampRed;
        disc(p, c, {16, -26}, 8);
        stroke(p, c, 9, {{18, -14}, {24, 10}, {0, 12}});
        stroke(p, c, 8, {{0, 12}, {-4, 32}});
        stroke(p, c, 5, {{30, -18}, {34, 14}, {30, 18}});  // seat back
        stroke(p, c, 5, {{20, -12}, {6, 4}});              // belt
        disc(p, c, {-22, -14}, 18);
    }
}

}  // namespace

bool sceneWarningLamp(QPainter& p, const QString& arg, QString* err)
{
    static const QStringList kinds{QStringLiteral("oeldruck"),    QStringLiteral("bremse"),
                                   QStringLiteral("batterie"),    QStringLiteral("motor"),
                                   QStringLiteral("fernlicht"),   QStringLiteral("nebelschluss"),
                                   QStringLiteral("abblend"),     QStringLiteral("reifendruck"),
                                   QStringLiteral("kuehlwasser"), QStringLiteral("airbag")};
    if (!kinds.contains(arg)) {
        *err = QStringLiteral("unknown warning lamp '%1'").arg(arg);
        return false;
    }
    // a piece of the instrument panel
    const QRectF panel(95, 28, 291, 297);
    QLinearGradient g(panel.topLeft(), panel.bottomLeft());
    g.setColorAt(0, QColor(0x30, 0x32, 0x36));
    g.setColorAt(1, QColor(0x16, 0x17, 0x19));
    p.setPen(QPen(QColor(0x9a, 0x9c, 0xa0), 3));
    p.setBrush(g);
    p.drawRoundedRect(panel, 26, 26);
    p.save();
    p.translate(panel.center());
    p.scale(2.5, 2.5);
    drawLampSymbol(p, arg);
    p.restore();
    return true;
}

// ---- vehicles seen from the side -----------------------------------------

void drawCarSide(QPainter& p, QPointF origin, double len, const QColor& c)
{
    p.save();
    p.translate(origin);
    p.scale(len / 100.0, len / 100.0);
    QPainterPath body;
    body.moveTo(1, -11);
    body.lineTo(0, -25);
    body.quadTo(0.5, -30.5, 4, -31);
    body.lineTo(19, -33);
    body.lineTo(29, -45.5);
    body.quadTo(30.5, -47.5, 33, -47.5);
    body.lineTo(58, -47.5);
    body.quadTo(60.5, -47.5, 62, -45.5);
    body.lineTo(72, -34);
    body.lineTo(93, -31);
    body.quadTo(99.5, -30, 100, -24);
    body.lineTo(100, -14);
    body.quadTo(100, -11, 97, -11);
    body.closeSubpath();
    p.setPen(QPen(c.darker(150), 0.8));
    p.setBrush(c);
    p.drawPath(body);
    const QColor glass(0xcf, 0xe3, 0xf3);
    poly(p, glass, {{22, -34}, {30.5, -44.5}, {44, -44.5}, {44, -34}});
    poly(p, glass, {{47, -34}, {47, -44.5}, {59.5, -44.5}, {69, -34}});
    stroke(p, c.darker(140), 0.7, {{45.5, -34}, {45.5, -13}});
    stroke(p, c.darker(140), 0.7, {{20, -34}, {20, -13}});
    box(p, c.darker(150), QRectF(37, -30, 5, 1.4));
    box(p, c.darker(150), QRectF(62, -30, 5, 1.4));
    box(p, kLampRed, QRectF(0.3, -28, 2.8, 6), 0.8);
    box(p, QColor(0xff, 0xf2, 0xb0), QRectF(96.5, -27, 3.2, 4.5), 0.8);
    for (double x : {20.0, 80.0}) {
        disc(p, QColor(0x22, 0x22, 0x22), {x, -9.5}, 9.5);
        disc(p, QColor(0xb8, 0xbc, 0xc0), {x, -9.5}, 4.6);
    }
    p.restore();
}

void roadSide(QPainter& p, double top)
{
    box(p, col::road, QRectF(0, top, kWidth, kHeight - top));
    for (int x = 10; x < kWidth; x += 70)
        box(p, col::white, QRectF(x, top + (kHeight - top) * 0.55, 38, 4));
}

namespace {

void tyreSection(QPainter& p)
{
    // cross-section through the tread with a depth gauge in one groove
    const QColor rubber(0x2c, 0x2c, 0x2e);
    const double top = 196, blockH = 56, left = 30, right = 451;
    box(p, rubber, QRectF(left, top + blockH - 4, right - left, 330 - top - blockH), 6);
    const double blockW = 70, grooveW = 32;
    double gaugeX = 0;
    int i = 0;
    for (double x = left; x < right; x += blockW + grooveW, ++i) {
        box(p, rubber, QRectF(x, top, std::min(blockW, right - x), blockH), 3);
        if (i == 2)
            gaugeX = x + blockW + grooveW / 2;
    }
    // wear bar at the bottom of the groove
    box(p, QColor(0x50, 0x50, 0x54), QRectF(gaugeX - grooveW / 2, top + blockH - 12, grooveW, 12));
    // gauge: plate resting on the blocks, probe down into the groove
    const QColor steel(0xc8, 0xcc, 0xd0), steelDark(0x74, 0x78, 0x7e);
    p.setPen(QPen(steelDark, 1.5));
    p.setBrush(steel);
    p.drawRect(QRectF(gaugeX - 70, top - 14, 140, 14));
    p.drawRect(QRectF(gaugeX - 20, 30, 40, top - 44));
    p.drawRect(QRectF(gaugeX - 3, top, 6, blockH - 12));
    for (int k = 0; k <= 14; ++k) {
        const double y = 42 + k * 9.5;
        stroke(p, col::black, 1.3, {{gaugeX - 20, y}, {gaugeX - (k % 5 == 0 ? 2 : 10), y}});
    }
    box(p, steelDark, QRectF(gaugeX + 4, 60, 10, 70), 2);
    // how deep the groove is, shown beside the probe
    const double ax = gaugeX - 10;
    lineArrow(p, {ax, top + 22}, {ax, top + 1}, QColor(0xff, 0x50, 0x40), 2.5, 8, 9);
    lineArrow(p, {ax, top + 22}, {ax, top + blockH - 13}, QColor(0xff, 0x50, 0x40), 2.5, 8, 9);
}

void childSeat(QPainter& p)
{
    // vehicle rear bench (driving direction to the left) with a child seat
    const QColor seat(0x5a, 0x5e, 0x66), seatDark(0x44, 0x47, 0x4e);
    // car body hint: door and window frame
    p.setPen(QPen(QColor(0xa8, 0xb0, 0xb8), 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(0xdc, 0xe8, 0xf2));
    QPainterPath win;
    win.moveTo(40, 150);
    win.lineTo(110, 40);
    win.lineTo(380, 40);
    win.lineTo(440, 150);
    win.closeSubpath();
    p.drawPath(win);
    box(p, QColor(0xc8, 0xcc, 0xd2), QRectF(30, 150, 420, 180), 10);
    // bench
    QPainterPath back;
    back.moveTo(330, 300);
    back.lineTo(345, 80);
    back.quadTo(348, 58, 372, 60);
    back.lineTo(388, 62);
    back.quadTo(404, 66, 402, 90);
    back.lineTo(392, 300);
    back.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(seat);
    p.drawPath(back);
    box(p, seat, QRectF(150, 250, 250, 50), 16);
    box(p, seatDark, QRectF(160, 296, 230, 14), 4);
    // child seat shell
    const QColor shell(0xd2, 0x3c, 0x2a), shellDark(0xa0, 0x2a, 0x1c);
    QPainterPath s;
    s.moveTo(190, 250);
    s.lineTo(176, 214);
    s.quadTo(172, 200, 188, 200);
    s.lineTo(286, 200);
    s.lineTo(300, 70);
    s.quadTo(304, 50, 322, 52);
    s.lineTo(330, 54);
    s.quadTo(342, 58, 338, 80);
    s.lineTo(326, 250);
    s.closeSubpath();
    p.setBrush(shellDark);
    p.drawPath(s);
    p.save();
    p.translate(-8, 0);
    p.setBrush(shell);
    p.drawPath(s);
    p.restore();
    // child
    const QColor shirt(0x3c, 0x8c, 0xd0), trousersC(0x2e, 0x48, 0x80);
    disc(p, col::skin, {268, 86}, 25);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x8a, 0x5a, 0x2c));
    p.drawChord(QRectF(243, 61, 50, 50), 20 * 16, 160 * 16);
    disc(p, col::black, {252, 84}, 2.6);
    box(p, shirt, QRectF(244, 112, 44, 86), 16);
    stroke(p, trousersC, 22, {{262, 196}, {198, 192}});
    stroke(p, trousersC, 18, {{198, 192}, {186, 236}});
    box(p, col::black, QRectF(170, 230, 24, 12), 5);
    stroke(p, shirt, 14, {{252, 130}, {232, 170}, {214, 176}});
    disc(p, col::skin, {210, 177}, 7);
    // harness
    stroke(p, QColor(0x1e, 0x1e, 0x22), 6, {{284, 116}, {256, 160}, {252, 196}});
    stroke(p, QColor(0x1e, 0x1e, 0x22), 6, {{246, 196}, {278, 198}});
    box(p, QColor(0xd8, 0xd8, 0xd8), QRectF(246, 184, 14, 12), 2);
}

void warningTriangle(QPainter& p, QPointF t)
{
    stroke(p, QColor(0x50, 0x50, 0x50), 3, {t + QPointF(-18, 0), t + QPointF(18, 0)});
    stroke(p, QColor(0x50, 0x50, 0x50), 3, {t + QPointF(0, -6), t + QPointF(0, 0)});
    QPolygonF tri;
    tri << t + QPointF(0, -56) << t + QPointF(27, -8) << t + QPointF(-27, -8);
    p.setPen(QPen(col::signRed, 8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(tri);
    p.setPen(QPen(QColor(0xff, 0x80, 0x60), 2));
    p.drawPolygon(tri);
}

// A broken-down car with its hazard lights on and the warning triangle set up
// behind it; at night only the lights and the reflecting triangle stand out.
void brokenDownWithTriangle(QPainter& p, bool night)
{
    roadSide(p, 250);
    box(p, QColor(0xb6, 0xb9, 0xbc), QRectF(0, 250, kWidth, 16));
    drawCarSide(p, {300, 290}, 165, col::redCar);
    const QPointF lamps[] = {QPointF(302, 290 - 27 * 1.65), QPointF(463, 290 - 25 * 1.65)};
    for (QPointF c : lamps)
        glow(p, c, 22, kLampAmber);
    const QPointF triangle(70, 288);
    warningTriangle(p, triangle);
    if (night) {
        p.fillRect(QRectF(0, 0, kWidth, kHeight), QColor(0x08, 0x0c, 0x24, 205));
        for (QPointF c : lamps) {
            glow(p, c, 34, kLampAmber);
            disc(p, QColor(0xff, 0xc0, 0x40), c, 4);
        }
        box(p, QColor(0xff, 0x40, 0x30), QRectF(300.5, 290 - 28 * 1.65, 4, 9), 1);  // tail light
        warningTriangle(p, triangle);
    }
    lineArrow(p, {190, 320}, {100, 320}, night ? QColor(0xd0, 0xd4, 0xd8) : col::black, 1.6, 10, 9);
    lineArrow(p, {190, 320}, {296, 320}, night ? QColor(0xd0, 0xd4, 0xd8) : col::black, 1.6, 10, 9);
}

// The road over a crest, seen from the side: the rise before it hides what
// stands just behind it.
double crestY(double x)
{
    return 200 + 62 * (1 - std::cos(M_PI * (x - 210) / 460));
}

// A car drawn standing on the crest's road with its rear at x.
void carOnCrest(QPainter& p, double x, double len, const QColor& c, bool hazards)
{
    const double dx = 4;
    const double slope = (crestY(x + dx) - crestY(x - dx)) / (2 * dx);
    p.save();
    p.translate(x, crestY(x));
    p.rotate(qRadiansToDegrees(std::atan(slope)));
    drawCarSide(p, {0, 0}, len, c);
    if (hazards) {
        glow(p, {1.5 * len / 100, -25 * len / 100}, 22, kLampAmber);
        glow(p, {98 * len / 100, -25 * len / 100}, 22, kLampAmber);
    }
    p.restore();
}

void crestBreakdown(QPainter& p)
{
    QPainterPath ground(QPointF(0, kHeight));
    for (int x = 0; x <= kWidth; x += 4)
        ground.lineTo(x, crestY(x) + 10);
    ground.lineTo(kWidth, kHeight);
    ground.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(col::grass);
    p.drawPath(ground);
    QPainterPath road(QPointF(0, crestY(0)));
    for (int x = 4; x <= kWidth; x += 4)
        road.lineTo(x, crestY(x));
    p.setPen(QPen(col::road, 14, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(road.translated(0, 5));
    // broken down just behind the crest, and a car coming up the other side
    carOnCrest(p, 290, 110, col::ownCar, true);
    carOnCrest(p, 22, 96, col::redCar, false);
    lineArrow(p, {70, crestY(70) + 30}, {150, crestY(150) + 28}, col::black, 1.8, 10, 10);
}

}  // namespace

bool sceneVehicle(QPainter& p, const QString& arg, QString* err)
{
    auto is = [&](const char* s) { return arg == QLatin1String(s); };
    const double road = 300;
    if (arg.startsWith(QLatin1String("anhaenger"))) {
        return sceneTrailer(p, arg, err);
    } else if (is("dachlast")) {
        roadSide(p, road);
        drawCarSide(p, {110, road}, 260, col::ownCar);
        const double s = 2.6;
        const QColor rack(0x30, 0x30, 0x30);
        box(p, rack, QRectF(110 + 34 * s, road - 51 * s, 3 * s, 4 * s));
        box(p, rack, QRectF(110 + 56 * s, road - 51 * s, 3 * s, 4 * s));
        box(p, rack, QRectF(110 + 28 * s, road - 52.5 * s, 38 * s, 2 * s), 2);
        QPainterPath rb;
        rb.moveTo(110 + 24 * s, road - 53 * s);
        rb.quadTo(110 + 26 * s, road - 64 * s, 110 + 40 * s, road - 64 * s);
        rb.lineTo(110 + 62 * s, road - 63 * s);
        rb.quadTo(110 + 74 * s, road - 61 * s, 110 + 74 * s, road - 53 * s);
        rb.closeSubpath();
        p.setPen(QPen(QColor(0x1a, 0x1a, 0x1a), 1.5));
        p.setBrush(QColor(0x3c, 0x3e, 0x44));
        p.drawPath(rb);
        stroke(p, QColor(0x70, 0x74, 0x7a), 2,
               {{110 + 30 * s, road - 56 * s}, {110 + 70 * s, road - 56 * s}});
    } else if (is("ladung-hinten")) {
        roadSide(p, road);
        drawCarSide(p, {200, road}, 230, col::ownCar);
        const double s = 2.3;
        const QColor rack(0x30, 0x30, 0x30);
        box(p, rack, QRectF(200 + 34 * s, road - 51 * s, 3 * s, 4 * s));
        box(p, rack, QRectF(200 + 56 * s, road - 51 * s, 3 * s, 4 * s));
        const QColor wood(0xc8, 0x96, 0x5a);
        for (int k = 0; k < 3; ++k)
            box(p, k % 2 ? wood.darker(112) : wood,
                QRectF(40, road - 51 * s - 7 - k * 7, 200 + 70 * s - 40, 7));
        stroke(p, QColor(0x60, 0x40, 0x20), 2,
               {{200 + 36 * s, road - 51 * s - 21}, {200 + 36 * s, road - 47 * s}});
        // red flag at the end of the load
        stroke(p, QColor(0x50, 0x50, 0x50), 2, {{44, road - 51 * s - 8}, {44, road - 51 * s + 30}});
        box(p, col::signRed, QRectF(44, road - 51 * s - 4, 32, 32));
        // how far it sticks out
        stroke(p, col::black, 1.4, {{40, road - 51 * s - 30}, {40, road - 51 * s - 48}});
        stroke(p, col::black, 1.4, {{200, road - 51 * s + 40}, {200, road - 51 * s - 48}});
        lineArrow(p, {120, road - 51 * s - 40}, {41, road - 51 * s - 40}, col::black, 1.6, 9, 8);
        lineArrow(p, {120, road - 51 * s - 40}, {199, road - 51 * s - 40}, col::black, 1.6, 9, 8);
    } else if (is("reifen-profil")) {
        tyreSection(p);
    } else if (is("warndreieck") || is("warndreieck-nacht")) {
        brokenDownWithTriangle(p, is("warndreieck-nacht"));
    } else if (is("warndreieck-kuppe")) {
        crestBreakdown(p);
    } else if (is("kindersitz")) {
        childSeat(p);
    } else {
        *err = QStringLiteral("unknown vehicle view '%1'").arg(arg);
        return false;
    }
    return true;
}

}  // namespace rys
