// Top-down sketches (junctions, roundabout, motorway, road markings) and the
// level crossing seen from the driver's seat.
#include "render.h"

#include <QHash>
#include <QLineF>
#include <QLinearGradient>
#include <QPolygonF>
#include <QRadialGradient>
#include <QStringList>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <vector>

namespace rys {

// Draws a car from above centred at centre and turned by heading degrees. The painter is
// translated and rotated, so every shape below is in car-local units: with heading 0 the front
// (-len/2) points up the picture, and 180 points it down. save/restore hands the caller back its
// own transform, pen and brush. Drawing order is shadow, body, windscreen, rear window, roof
// panel, then the headlamps, so each later part sits on top of the earlier ones.
void drawCarTop(QPainter& p, QPointF centre, double heading, const QColor& c, double len,
                double wid)
{
    p.save();
    p.translate(centre);
    p.rotate(heading);
    // The body is centred on the origin, so wid 22 and len 40 give the rect (-11, -20, 22, 40).
    const QRectF body(-wid / 2, -len / 2, wid, len);
    p.setPen(QPen(QColor(0, 0, 0, 60), 1));
    p.setBrush(QColor(0, 0, 0, 45));
    // The shadow goes first and is shifted by (1.5, 2), so the body covers all of it except a rim
    // at the lower right. The corner radius is 32% of the width.
    p.drawRoundedRect(body.translated(1.5, 2), wid * 0.32, wid * 0.32);
    p.setPen(QPen(c.darker(160), 1.3));
    p.setBrush(c);
    p.drawRoundedRect(body, wid * 0.32, wid * 0.32);
    const QColor glass(0xd4, 0xe6, 0xf4);
    // t is the front edge in local units, and window rows are fractions of len measured back from
    // it. For len 40 the windscreen runs from y -10.4 (0.24) to -5.6 (0.36). It is wider at the
    // back edge (±0.40 wid) than at the front edge (±0.33 wid).
    const double t = -len / 2;
    QPolygonF ws;
    ws << QPointF(-wid * 0.40, t + len * 0.36) << QPointF(wid * 0.40, t + len * 0.36)
       << QPointF(wid * 0.33, t + len * 0.24) << QPointF(-wid * 0.33, t + len * 0.24);
    p.setPen(Qt::NoPen);
    p.setBrush(glass);
    p.drawPolygon(ws);
    QPolygonF rw;
    rw << QPointF(-wid * 0.38, t + len * 0.78) << QPointF(wid * 0.38, t + len * 0.78)
       << QPointF(wid * 0.33, t + len * 0.88) << QPointF(-wid * 0.33, t + len * 0.88);
    p.drawPolygon(rw);
    // The roof panel is a lighter shade of the body colour. It fills 0.38 to 0.76 of the length,
    // between the windscreen and the rear window.
    box(p, c.lighter(118), QRectF(-wid * 0.36, t + len * 0.38, wid * 0.72, len * 0.38), 2);
    // The headlamps sit 2.2 units behind the front edge, at ±30% of the width.
    disc(p, QColor(0xff, 0xf4, 0xb0), {-wid * 0.3, t + 2.2}, wid * 0.1);
    disc(p, QColor(0xff, 0xf4, 0xb0), {wid * 0.3, t + 2.2}, wid * 0.1);
    p.restore();
}

// Draws a route arrow in three layers: a 9-wide translucent white stroke along the whole path, a
// white triangle at its end, then pathArrow in a darker shade of c on top. The white shows round
// the coloured arrow as an outline.
void drawPathArrow(QPainter& p, const QPainterPath& path, const QColor& c)
{
    // white halo first so the arrow stands out on grey asphalt
    p.setPen(QPen(QColor(255, 255, 255, 200), 9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    const QPointF end = path.pointAtPercent(1.0);
    // angleAtPercent gives degrees counter-clockwise with y pointing up, while screen y points
    // down, so the sine is negated. A path that ends going straight up has angle 90, which gives
    // dir (0, -1).
    const double rad = qDegreesToRadians(path.angleAtPercent(1.0));
    const QPointF dir(std::cos(rad), -std::sin(rad));
    // nrm is dir turned a quarter. The halo triangle has its tip 17 ahead of the end point and its
    // base 11 to either side, 1 behind it.
    const QPointF nrm(-dir.y(), dir.x());
    QPolygonF halo;
    halo << end + nrm * 11 - dir * 1 << end + dir * 17 << end - nrm * 11 - dir * 1;
    p.setPen(QPen(QColor(255, 255, 255, 200), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(255, 255, 255, 200));
    p.drawPolygon(halo);
    pathArrow(p, path, c.darker(115), 5, 14, 17);
}

// ---- shared bits ---------------------------------------------------------

void dashedLine(QPainter& p, QPointF a, QPointF b, double width, double dash, double gap,
                const QColor& c)
{
    // Walks from a to b along the unit direction in steps of dash+gap. Each dash is cut at len, so
    // the last one never runs past b. Example: len 100, dash 24, gap 30 draws 0–24 and 54–78, then
    // s = 108 ends the loop.
    QLineF l(a, b);
    const double len = l.length();
    // a equal to b gives length 0, and the division below would then be by zero.
    if (len <= 0)
        return;
    const QPointF d = (b - a) / len;
    // FlatCap keeps each drawn dash exactly dash long; round or square caps would lengthen it by
    // the pen width.
    p.setPen(QPen(c, width, Qt::SolidLine, Qt::FlatCap));
    for (double s = 0; s < len; s += dash + gap)
        p.drawLine(a + d * s, a + d * std::min(len, s + dash));
}

void solidLine(QPainter& p, QPointF a, QPointF b, double width, const QColor& c)
{
    // Flat caps make the line end exactly at a and b, so it can butt against other markings.
    p.setPen(QPen(c, width, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(a, b);
}

// Draws a cyclist from above, rotated by heading and scaled by 1.3. armOut picks the side of the
// signalling arm: negative is local left, positive is local right, and 0 draws no arm. Its
// magnitude also multiplies the arm's reach. The arm is drawn first so the body ellipse covers its
// inner end. Then come the bike (a frame from -14 to 14), the handlebar at y -8, the shoulders and
// the helmet.
void drawCyclistTop(QPainter& p, QPointF c, double heading, int armOut)
{
    p.save();
    p.translate(c);
    p.rotate(heading);
    p.scale(1.3, 1.3);
    if (armOut != 0) {
        // the arm held out level, sleeve and hand, to the side it turns to
        stroke(p, QColor(0xf0, 0x86, 0x1c), 3.4, {{armOut * 5.0, -1}, {armOut * 14.0, -2}});
        disc(p, col::skin, {armOut * 16.0, -2}, 2.4);
    }
    stroke(p, QColor(0x22, 0x22, 0x22), 3.2, {{0, -14}, {0, 14}});
    stroke(p, QColor(0x22, 0x22, 0x22), 2.6, {{-7, -8}, {7, -8}});
    p.setPen(QPen(QColor(0x8a, 0x40, 0x08), 1.2));
    p.setBrush(QColor(0xf0, 0x86, 0x1c));
    p.drawEllipse(QPointF(0, 0), 8.5, 5.5);
    p.setBrush(QColor(0xf8, 0xd0, 0x30));
    p.drawEllipse(QPointF(0, -1), 4.4, 4.4);
    p.restore();
}

// Draws a pedestrian from above as shoulders (9 by 5.5) with a head (4.6) on top, scaled by 1.6.
// With heading 0 the shoulders lie across the picture; heading 90 rotates the figure clockwise.
void drawPedestrianTop(QPainter& p, QPointF c, double heading)
{
    p.save();
    p.translate(c);
    p.rotate(heading);
    p.scale(1.6, 1.6);
    p.setPen(QPen(QColor(0x40, 0x20, 0x60), 1.2));
    p.setBrush(QColor(0x9a, 0x4f, 0xd0));
    p.drawEllipse(QPointF(0, 0), 9, 5.5);
    p.setBrush(QColor(0x5a, 0x3a, 0x20));
    p.drawEllipse(QPointF(0, 0), 4.6, 4.6);
    p.restore();
}

// ---- motorway ------------------------------------------------------------

namespace {

// x positions of our carriageway
constexpr double kLeftEdge = 146;
// With these values kLane1 = 176, kLane2 = 236, the right line is at 266 and the hard shoulder
// centre at 292.
constexpr double kLaneW = 60;
constexpr double kLane1 = kLeftEdge + kLaneW / 2;      // left lane centre
constexpr double kLane2 = kLeftEdge + kLaneW * 1.5;    // right lane centre
constexpr double kRightLine = kLeftEdge + 2 * kLaneW;  // line right of the lanes
constexpr double kShoulder = kRightLine + 26;          // hard shoulder centre

// Paints the whole motorway background. That is grass, the oncoming carriageway at x 0–98 with its
// dashes, edge line and one grey car facing down, two barrier lines at 118 and 126, then our own
// road with its left edge line and lane dashes. With shoulder, the road reaches kRightLine+52 =
// 318 and gets a solid line at kRightLine. Without it, the road stops at 272, and the callers draw
// their own right-hand markings.
void motorwayBase(QPainter& p, bool shoulder)
{
    p.fillRect(QRectF(0, 0, kWidth, kHeight), col::grass);
    // oncoming carriageway and the central reservation
    box(p, col::road, QRectF(0, 0, 98, kHeight));
    dashedLine(p, {48, 0}, {48, double(kHeight)}, 3, 24, 30);
    solidLine(p, {94, 0}, {94, double(kHeight)}, 3);
    drawCarTop(p, {24, 90}, 180, QColor(0x9a, 0x9a, 0xa0), 40, 22);
    stroke(p, QColor(0x9a, 0x9c, 0xa0), 3, {{118, 0}, {118, double(kHeight)}});
    stroke(p, QColor(0x9a, 0x9c, 0xa0), 3, {{126, 0}, {126, double(kHeight)}});
    // With the shoulder, the road rect runs from x 138 to 318 (width 180); without it, from 138 to
    // 272.
    const double right = shoulder ? kRightLine + 52 : kRightLine + 6;
    box(p, col::road, QRectF(kLeftEdge - 8, 0, right - kLeftEdge + 8, kHeight));
    solidLine(p, {kLeftEdge - 2, 0}, {kLeftEdge - 2, double(kHeight)}, 3);
    dashedLine(p, {kLeftEdge + kLaneW, 0}, {kLeftEdge + kLaneW, double(kHeight)}, 3, 24, 30);
    if (shoulder)
        solidLine(p, {kRightLine, 0}, {kRightLine, double(kHeight)}, 4);
}

// Builds a path that runs from `from` straight up the picture (towards smaller y) for len units.
// It is used for the arrows of cars heading north.
QPainterPath straightUp(QPointF from, double len)
{
    QPainterPath path(from);
    path.lineTo(from - QPointF(0, len));
    return path;
}

// x of the acceleration lane's and the exit lane's centres
constexpr double kAccLane = kRightLine + 29;
// Both lanes come out at x 295, about half a lane to the right of the right line.
constexpr double kDecLane = kRightLine + 29;

// The slip road and the acceleration lane tapering into the right lane.
void entryRoads(QPainter& p)
{
    // Builds the entry scene. The slip road is a 58-wide road-coloured stroke curving from the
    // lower right into the acceleration lane at y 250. A polygon then forms the lane from y 252 up
    // to 120 and tapers it back to the right line at y 30. The right line is solid below 290 and
    // above 120, and between them it is a heavy short-dashed line (6 wide, 10 on, 10 off) where
    // merging happens.
    motorwayBase(p, false);
    // accR = 324 is the outer edge of the acceleration lane.
    const double accR = kRightLine + 58;
    QPainterPath ramp(QPointF(560, 420));
    ramp.cubicTo(430, 330, kAccLane, 330, kAccLane, 250);
    // FlatCap ends the ramp stroke square at y 250, where the polygon takes over.
    p.setPen(QPen(col::road, 58, Qt::SolidLine, Qt::FlatCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(ramp);
    poly(p, col::road, {{kRightLine, 252}, {accR + 1, 252}, {accR + 1, 120}, {kRightLine, 30}});
    solidLine(p, {kRightLine + 2, double(kHeight)}, {kRightLine + 2, 290}, 3);
    dashedLine(p, {kRightLine, 290}, {kRightLine, 120}, 6, 10, 10);
    solidLine(p, {kRightLine + 2, 120}, {kRightLine + 2, 0}, 3);
    solidLine(p, {accR - 2, 120}, {kRightLine + 2, 30}, 3);
    solidLine(p, {accR - 2, 120}, {accR - 2, 250}, 3);
}

// The exit lane opening beside the right lane and the slip road leaving it.
void exitRoads(QPainter& p)
{
    // Mirrors entryRoads for the exit. The exit lane splits from the right line at y 270, widens
    // to decR = 324 by y 200, and runs up to y 100. The slip road leaves it at y 110 and curves
    // off the top right of the picture at y -30. Its right line is dashed from 270 up to 96 and
    // solid on both sides of that stretch.
    motorwayBase(p, false);
    const double decR = kRightLine + 58;
    poly(p, col::road, {{kRightLine, 270}, {decR, 200}, {decR, 100}, {kRightLine, 100}});
    QPainterPath ramp(QPointF(kDecLane, 110));
    ramp.cubicTo(kDecLane, 40, 400, 20, 520, -30);
    p.setPen(QPen(col::road, 56, Qt::SolidLine, Qt::FlatCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(ramp);
    solidLine(p, {kRightLine + 2, double(kHeight)}, {kRightLine + 2, 270}, 3);
    solidLine(p, {kRightLine + 2, 270}, {decR - 2, 200}, 3);
    dashedLine(p, {kRightLine, 270}, {kRightLine, 96}, 6, 10, 10);
    solidLine(p, {kRightLine + 2, 96}, {kRightLine + 2, 0}, 3);
    solidLine(p, {decR - 2, 200}, {decR - 2, 110}, 3);
}

void hazard(QPainter& p, QPointF c)
{
    // A single amber glow of radius 14 at c, the building block for the hazard lights and
    // indicators below.
    glow(p, c, 14, QColor(0xff, 0xb0, 0x10), 230);
}

// A line of cars heading north at x, bumper to bumper with `gap` between them,
// from the top `from` down to `to`; `first` picks the colour the line starts with.
void drawQueue(QPainter& p, double x, double from, double to, double gap, int first)
{
    // Five colours cycled through by index; `first` offsets the cycle, so two queues can start on
    // different colours.
    static const QColor colours[] = {col::redCar, col::yellowCar, QColor(0x9a, 0x9a, 0xa0),
                                     col::greenCar, QColor(0xe8, 0xe8, 0xea)};
    const double len = 44;
    int k = first;
    // y is a car centre, so the first car's top edge lies at `from`. The loop goes on while a
    // car's top edge is still above `to`, so the last car may run off the picture. Example: from
    // -30, gap 9 puts centres at -8, 45, 98, … in steps of 53.
    for (double y = from + len / 2; y - len / 2 < to; y += len + gap)
        drawCarTop(p, {x, y}, 0, colours[k++ % 5], len);
}

// All four indicators of a car at `c` heading north flashing.
void hazards(QPainter& p, QPointF c)
{
    // One glow at each of the four corners around c: ±9 across and ±21 along the car.
    for (QPointF d : {QPointF(-9, -21), QPointF(9, -21), QPointF(-9, 21), QPointF(9, 21)})
        hazard(p, c + d);
}

// One flashing indicator.
void indicator(QPainter& p, QPointF c)
{
    // A glow with a small solid amber disc over it, so one indicator reads brighter than a plain
    // hazard glow.
    hazard(p, c);
    disc(p, QColor(0xff, 0xa0, 0x10), c, 3);
}

void smallWarningTriangle(QPainter& p, QPointF c)
{
    // An upright triangle, 20 tall and 18 wide, drawn as a thick red outline with no fill.
    QPolygonF t;
    t << c + QPointF(0, -10) << c + QPointF(9, 6) << c + QPointF(-9, 6);
    p.setPen(QPen(col::signRed, 3.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(t);
}

void drawAmbulance(QPainter& p, QPointF c)
{
    // A white car 54 long and 26 wide, with a red band just behind its centre and two blue lamps 9
    // ahead of it. A translucent blue radial glow of radius 24 around the lamps fades to nothing
    // at its rim.
    drawCarTop(p, c, 0, QColor(0xf4, 0xf4, 0xf4), 54, 26);
    box(p, col::signRed, QRectF(c.x() - 13, c.y() + 2, 26, 6));
    disc(p, QColor(0x20, 0x60, 0xff), c + QPointF(-7, -9), 3.5);
    disc(p, QColor(0x20, 0x60, 0xff), c + QPointF(7, -9), 3.5);
    QRadialGradient g(c + QPointF(0, -9), 24);
    g.setColorAt(0, QColor(0x30, 0x70, 0xff, 140));
    g.setColorAt(1, QColor(0x30, 0x70, 0xff, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(c + QPointF(0, -9), 24, 24);
}

}  // namespace

// Draws one motorway picture chosen by the exact, case-sensitive name in arg and returns true. An
// unknown name writes a message to *err and returns false, with nothing drawn. err is written only
// on that failure path. Each branch starts from motorwayBase, entryRoads or exitRoads, so every
// variant paints the full picture.
bool sceneMotorway(QPainter& p, const QString& arg, QString* err)
{
    auto is = [&](const char* s) { return arg == QLatin1String(s); };
    if (is("einfahrt")) {
        entryRoads(p);
        drawCarTop(p, {kLane1, 150}, 0, col::yellowCar);
        drawCarTop(p, {kLane2, 300}, 0, col::redCar);
        const QPointF blue(kAccLane, 235);
        // The arrow starts 25 ahead of the car centre and runs up the acceleration lane to y 150.
        // It then curves into the right lane (x 236) by y 60. The car is drawn after the arrow so
        // it covers the arrow's start.
        QPainterPath path(blue - QPointF(0, 25));
        path.lineTo(blue.x(), 150);
        path.cubicTo(blue.x(), 110, kLane2, 110, kLane2, 60);
        path.lineTo(kLane2, 30);
        drawPathArrow(p, path, col::ownCar);
        drawCarTop(p, blue, 0, col::ownCar);
        drawPathArrow(p, straightUp({kLane2, 275}, 40), col::redCar);
    } else if (is("einfahrt-dicht")) {
        // both lanes full, bumper to bumper: no gap to merge into
        entryRoads(p);
        // Both queues start above the top edge and run past the bottom, so the lanes look full
        // without end. Different gaps (9 and 7) and starting colours keep the two columns from
        // lining up.
        drawQueue(p, kLane1, -30, kHeight + 30, 9, 1);
        drawQueue(p, kLane2, -10, kHeight + 30, 7, 0);
        const QPointF blue(kAccLane, 150);
        drawCarTop(p, blue, 0, col::ownCar);
        // Two indicators on the car's left side, front and back, show the wish to move left into
        // the full lane.
        indicator(p, blue + QPointF(-10, -21));
        indicator(p, blue + QPointF(-10, 21));
    } else if (is("ausfahrt") || is("ausfahrt-verpasst")) {
        exitRoads(p);
        drawCarTop(p, {kLane1, 120}, 0, col::greenCar);
        // Both exit variants share the road and the green car. Only the own car's place and its
        // arrow differ.
        if (is("ausfahrt")) {
            const QPointF blue(kLane2, 300);
            QPainterPath path(blue - QPointF(0, 25));
            path.lineTo(kLane2, 250);
            // The route leaves the right lane at y 250, reaches the exit lane centre by 160, and
            // then bends along the slip road from y 110.
            path.cubicTo(kLane2, 200, kDecLane, 210, kDecLane, 160);
            path.lineTo(kDecLane, 110);
            path.cubicTo(kDecLane, 70, 330, 60, 360, 45);
            drawPathArrow(p, path, col::ownCar);
            drawCarTop(p, blue, 0, col::ownCar);
        } else {
            // already past the end of the exit lane, carrying on along the motorway
            const QPointF blue(kLane2, 92);
            drawPathArrow(p, straightUp(blue - QPointF(0, 25), 36), col::ownCar);
            drawCarTop(p, blue, 0, col::ownCar);
            drawCarTop(p, {kLane2, 300}, 0, col::redCar);
        }
    } else if (is("rettungsgasse")) {
        motorwayBase(p, true);
        const QColor others[] = {col::redCar, col::yellowCar, col::greenCar,
                                 QColor(0x9a, 0x9a, 0xa0)};
        int k = 0;
        // Left-lane cars are pushed to x 160 and right-lane cars to 270, leaving a corridor along
        // the lane divider at x 204 for the ambulance.
        for (double y : {40.0, 112.0, 184.0, 256.0})
            drawCarTop(p, {kLeftEdge + 14, y}, 0, others[k++ % 4]);
        k = 1;
        for (double y : {70.0, 142.0, 214.0, 290.0}) {
            // The own car takes the third slot of the right column (y 214). k is not advanced for
            // that slot, so the other cars keep cycling the colours.
            const QColor c = y == 214.0 ? col::ownCar : others[k++ % 4];
            drawCarTop(p, {kRightLine + 4, y}, 0, c);
        }
        // The arrow runs 90 up the corridor from y 300, and the ambulance stands behind it at y
        // 325.
        drawPathArrow(p, straightUp({kLeftEdge + kLaneW - 2, 300}, 90), QColor(0x30, 0x60, 0xe0));
        drawAmbulance(p, {kLeftEdge + kLaneW - 2, 325});
    } else if (is("standstreifen")) {
        motorwayBase(p, true);
        // A broken-down yellow car on the shoulder with hazards, and its warning triangle 150
        // further back.
        drawCarTop(p, {kShoulder, 110}, 0, col::yellowCar);
        hazards(p, {kShoulder, 110});
        smallWarningTriangle(p, {kShoulder, 260});
        drawCarTop(p, {kLane1, 60}, 0, col::redCar);
        drawPathArrow(p, straightUp({kLane2, 268}, 80), col::ownCar);
        drawCarTop(p, {kLane2, 295}, 0, col::ownCar);
    } else if (is("standstreifen-unfall")) {
        // after a rear-end collision both cars have pulled over onto the hard shoulder
        motorwayBase(p, true);
        drawCarTop(p, {kShoulder, 90}, 0, col::ownCar);
        hazards(p, {kShoulder, 90});
        drawCarTop(p, {kShoulder, 146}, 0, col::redCar);
        hazards(p, {kShoulder, 146});
        smallWarningTriangle(p, {kShoulder, 300});
        drawCarTop(p, {kLane1, 200}, 0, col::yellowCar);
        drawCarTop(p, {kLane2, 290}, 0, col::greenCar);
    } else if (is("reissverschluss")) {
        motorwayBase(p, false);
        // Without a shoulder, the road's solid right edge is drawn here.
        solidLine(p, {kRightLine + 2, 0}, {kRightLine + 2, double(kHeight)}, 3);
        // the right lane ends: hatched wedge and red-white beacons
        QPolygonF wedge;
        wedge << QPointF(kRightLine, 170) << QPointF(kRightLine, 0)
              << QPointF(kLeftEdge + kLaneW, 0) << QPointF(kLeftEdge + kLaneW, 95);
        // The clip keeps the repaint and the hatching inside the wedge. Repainting road first
        // hides the lane dashes underneath, and restore drops the clip before the outline.
        p.save();
        QPainterPath clip;
        clip.addPolygon(wedge);
        p.setClipPath(clip);
        box(p, col::road, QRectF(kLeftEdge + kLaneW, 0, kLaneW + 4, 172));
        // Diagonals 18 apart, each dropping 200 over 200 across. The index range reaches more
        // lines than the wedge needs, so the clip, not the loop, sets where hatching shows.
        for (int i = -12; i < 12; ++i)
            solidLine(p, {kLeftEdge + i * 18.0, 0}, {kLeftEdge + i * 18.0 + 200, 200}, 5);
        p.restore();
        p.setPen(QPen(kLine, 3));
        p.setBrush(Qt::NoBrush);
        // Outlines the wedge's diagonal edge and its stretch of the divider.
        p.drawPolyline(
            QPolygonF{{kRightLine, 170}, {kLeftEdge + kLaneW, 95}, {kLeftEdge + kLaneW, 0}});
        // Five beacons spaced evenly along the diagonal from (260, 162) to (212, 103), at
        // fractions i/4. Example: i = 2 gives (236, 132.5).
        for (int i = 0; i < 5; ++i) {
            const QPointF b = QPointF(kRightLine - 6, 162)
                + (QPointF(kLeftEdge + kLaneW + 6, 103) - QPointF(kRightLine - 6, 162)) * (i / 4.0);
            box(p, col::signRed, QRectF(b.x() - 5, b.y() - 5, 10, 10), 2);
            box(p, col::white, QRectF(b.x() - 5, b.y() - 1.5, 10, 3));
        }
        // The divider dashes are drawn only below y 170, where both lanes still exist.
        dashedLine(p, {kLeftEdge + kLaneW, double(kHeight)}, {kLeftEdge + kLaneW, 170}, 3, 24, 30);
        drawCarTop(p, {kLane1, 60}, 0, col::redCar);
        drawCarTop(p, {kLane1, 190}, 0, col::yellowCar);
        drawCarTop(p, {kLane1, 300}, 0, col::greenCar);
        const QPointF blue(kLane2, 235);
        QPainterPath path(blue - QPointF(0, 25));
        path.lineTo(kLane2, 190);
        // The own car's route zips into the left lane and ends at y 118, in the gap between the
        // red car (60) and the yellow car (190).
        path.cubicTo(kLane2, 150, kLane1, 150, kLane1, 118);
        drawPathArrow(p, path, col::ownCar);
        drawCarTop(p, blue, 0, col::ownCar);
        drawCarTop(p, {kLane2, 310}, 0, QColor(0x9a, 0x9a, 0xa0));
    } else {
        *err = QStringLiteral("unknown motorway variant '%1'").arg(arg);
        return false;
    }
    return true;
}

// ---- road markings -------------------------------------------------------

void plainRoad(QPainter& p, double left, double right)
{
    p.fillRect(QRectF(0, 0, kWidth, kHeight), col::grass);
    box(p, col::road, QRectF(left, 0, right - left, kHeight));
    solidLine(p, {left + 5, 0}, {left + 5, double(kHeight)}, 2.5);
    solidLine(p, {right - 5, 0}, {right - 5, double(kHeight)}, 2.5);
}

namespace {

// A two-lane road 128 wide with the centre at 240. Lane centres are 208 (oncoming) and 272 (own).
constexpr double kRoadL = 176, kRoadR = 304, kMid = 240;

// A straight arrow is 60 long. A turn arrow rises 30, then curves 16 to the side of turn, ending
// 58 above base. pathArrow draws it in the marking colour.
void paintedArrow(QPainter& p, QPointF base, int turn)
{
    // turn: -1 left, 0 straight, 1 right
    QPainterPath path(base);
    if (turn == 0) {
        path.lineTo(base - QPointF(0, 60));
    } else {
        path.lineTo(base - QPointF(0, 30));
        path.cubicTo(base - QPointF(0, 52), base + QPointF(turn * 8, -58),
                     base + QPointF(turn * 16, -58));
    }
    pathArrow(p, path, kLine, 8, 16, 24);
}

// The cross road fills y 36–140 across the whole width, with its centre dashes at y 88. Its lower
// edge line is left out between kRoadL and kRoadR, where the side road joins.
void junctionTop(QPainter& p)
{
    // cross road at the top of the picture
    box(p, col::road, QRectF(0, 36, kWidth, 104));
    dashedLine(p, {0, 88}, {double(kWidth), 88}, 3, 18, 14);
    solidLine(p, {0, 41}, {double(kWidth), 41}, 2.5);
    solidLine(p, {0, 135}, {kRoadL, 135}, 2.5);
    solidLine(p, {kRoadR, 135}, {double(kWidth), 135}, 2.5);
}

// Three lanes before a junction with their arrows: left, straight on, right.
void laneArrows(QPainter& p)
{
    // Three 64-wide lanes from x 144 to 336, with centres at 176, 240 and 304 and dividers at 208
    // and 272. The box repaints y 140–160 so that plainRoad's edge lines stop at the junction
    // mouth. Each divider is solid near the junction (150–270) and dashed from 284 down.
    plainRoad(p, 144, 336);
    junctionTop(p);
    box(p, col::road, QRectF(144, 140, 192, 20));
    for (double x : {208.0, 272.0}) {
        solidLine(p, {x, 150}, {x, 270}, 3);
        dashedLine(p, {x, 284}, {x, double(kHeight)}, 3, 22, 22);
    }
    paintedArrow(p, {176, 250}, -1);
    paintedArrow(p, {240, 250}, 0);
    paintedArrow(p, {304, 250}, 1);
    // A 6-wide transverse line at y 150, from x 210 to 334.
    solidLine(p, {210, 150}, {334, 150}, 6);
}

// A farm tractor from above, heading north.
void drawTractorTop(QPainter& p, QPointF c)
{
    // Draws the tractor in picture coordinates with no rotation, so it always faces up. Shadow and
    // tyres go first, then the bonnet and cab over them, the cab window, and the hitch bar at the
    // rear.
    const QColor paint(0x3c, 0x8a, 0x3a), tyre(0x26, 0x26, 0x26);
    box(p, QColor(0, 0, 0, 45), QRectF(c.x() - 15, c.y() - 24, 33, 54), 3);
    box(p, tyre, QRectF(c.x() - 17, c.y() + 4, 9, 24), 2);  // big rear wheels
    box(p, tyre, QRectF(c.x() + 8, c.y() + 4, 9, 24), 2);
    box(p, tyre, QRectF(c.x() - 13, c.y() - 26, 6, 12), 2);  // small front wheels
    box(p, tyre, QRectF(c.x() + 7, c.y() - 26, 6, 12), 2);
    box(p, paint, QRectF(c.x() - 6, c.y() - 30, 12, 30), 3);              // bonnet
    box(p, paint.darker(115), QRectF(c.x() - 10, c.y() - 2, 20, 26), 3);  // cab
    box(p, QColor(0xd4, 0xe6, 0xf4), QRectF(c.x() - 8, c.y(), 16, 4), 1);
    box(p, QColor(0x50, 0x50, 0x50), QRectF(c.x() - 12, c.y() + 26, 24, 4), 1);  // hitch bar
}

// Where your own car stands in most of the marking pictures.
constexpr QPointF kOwnCar(272, 280);

// A solid or broken centre line with oncoming traffic, and for the tractor a
// slow vehicle ahead of you on your side of the solid line.
void centreLine(QPainter& p, bool broken, bool tractor)
{
    // broken picks the dashed centre line, which starts at y -10 to shift its pattern, over the
    // solid one. The oncoming red car is in the left lane, facing down. The tractor stands in the
    // own lane at y 150, ahead of the own car at (272, 280).
    plainRoad(p, kRoadL, kRoadR);
    if (broken)
        dashedLine(p, {kMid, -10}, {kMid, double(kHeight)}, 4, 30, 40);
    else
        solidLine(p, {kMid, 0}, {kMid, double(kHeight)}, 4);
    drawCarTop(p, {208, 80}, 180, col::redCar);
    if (tractor)
        drawTractorTop(p, {272, 150});
    drawCarTop(p, kOwnCar, 0, col::ownCar);
}

// The broken line on your side; on the left a driveway you want to turn into.
void oneSidedLine(QPainter& p)
{
    // The grey paved area left of the road is the driveway. The double line has a solid part at
    // 235 (oncoming side) and a broken part at 245 (own side). The own route bends left across
    // both lanes into the driveway at y 124.
    plainRoad(p, kRoadL, kRoadR);
    box(p, QColor(0xb8, 0xb4, 0xac), QRectF(60, 96, kRoadL - 60 + 6, 56));
    box(p, QColor(0xb8, 0xb4, 0xac), QRectF(20, 40, 90, 112), 4);
    // Repaints road over plainRoad's left edge line between y 96 and 152, so the driveway opens
    // into the road.
    box(p, col::road, QRectF(kRoadL, 96, 8, 56));
    solidLine(p, {kMid - 5, 0}, {kMid - 5, double(kHeight)}, 4);
    dashedLine(p, {kMid + 5, -10}, {kMid + 5, double(kHeight)}, 4, 30, 40);
    drawCarTop(p, {208, 30}, 180, col::redCar);
    QPainterPath way(kOwnCar - QPointF(0, 25));
    way.lineTo(272, 200);
    way.cubicTo(272, 140, 230, 124, 140, 124);
    drawPathArrow(p, way, col::ownCar);
    drawCarTop(p, kOwnCar, 0, col::ownCar);
}

// A hatched island in the middle of the road that nobody may drive on.
void blockedArea(QPainter& p)
{
    // A six-sided island, 52 wide, from y 30 to 320 on the centre line. It is hatched inside a
    // clip, then outlined, and the centre line carries on above and below it.
    plainRoad(p, 150, 330);
    QPolygonF isl;
    isl << QPointF(kMid, 30) << QPointF(kMid + 26, 110) << QPointF(kMid + 26, 240)
        << QPointF(kMid, 320) << QPointF(kMid - 26, 240) << QPointF(kMid - 26, 110);
    p.save();
    QPainterPath clip;
    clip.addPolygon(isl);
    p.setClipPath(clip);
    // Forty diagonals 20 apart, each falling 120 over 120 across. This is enough rows to cover the
    // 290-tall island once clipped.
    for (int i = -20; i < 20; ++i)
        solidLine(p, {kMid - 60, i * 20.0}, {kMid + 60, i * 20.0 + 120}, 5);
    p.restore();
    p.setPen(QPen(kLine, 3.5, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(isl);
    solidLine(p, {kMid, 0}, {kMid, 30}, 3.5);
    solidLine(p, {kMid, 320}, {kMid, double(kHeight)}, 3.5);
    drawCarTop(p, {190, 70}, 180, col::redCar);
    drawCarTop(p, {292, 285}, 0, col::ownCar);
}

// The stop line with its stop sign, or the give-way line with its sign.
void stopOrGiveWayLine(QPainter& p, bool stop)
{
    // stop draws a 9-wide solid line across the own lane only (kMid+3 to kRoadR-5). Otherwise it
    // draws an 8-wide line of short dashes (10 on, 7 off). The centre line is solid for 60 before
    // the junction and dashed below that.
    plainRoad(p, kRoadL, kRoadR);
    junctionTop(p);
    if (stop)
        solidLine(p, {kMid + 3, 150}, {kRoadR - 5, 150}, 9);
    else
        dashedLine(p, {kMid + 3, 150}, {kRoadR - 5, 150}, 8, 10, 7);
    solidLine(p, {kMid, 140}, {kMid, 200}, 3);
    dashedLine(p, {kMid, 214}, {kMid, double(kHeight)}, 3, 22, 22);
    // The sign code follows the stop flag. The sign stands 40 right of the road at y 180.
    drawSign(p, stop ? QStringLiteral("206") : QStringLiteral("205"), {kRoadR + 40, 180}, 52);
    drawCarTop(p, kOwnCar + QPointF(0, 10), 0, col::ownCar);
    // Heading 90 turns the red car clockwise, so on the cross road it faces right, towards the
    // junction.
    drawCarTop(p, {120, 112}, 90, col::redCar);
}

// The zigzag no-stopping line at a bus stop.
void zigzagLine(QPainter& p)
{
    // A pavement 70 wide right of the road, with slab joints every 24, and a dashed centre line.
    // The zigzag runs along the kerb side of the own lane.
    plainRoad(p, kRoadL, kRoadR);
    box(p, QColor(0xc8, 0xc6, 0xc0), QRectF(kRoadR, 0, 70, kHeight));
    for (int y = 0; y < kHeight; y += 24)
        solidLine(p, {kRoadR, double(y)}, {kRoadR + 70, double(y)}, 1, QColor(0xa8, 0xa6, 0xa0));
    dashedLine(p, {kMid, -10}, {kMid, double(kHeight)}, 3, 30, 40);
    QPolygonF zz;
    for (int i = 0; i <= 10; ++i)
        zz << QPointF(i % 2 ? kRoadR - 30 : kRoadR - 10, 60 + i * 23.0);
    p.setPen(QPen(kLine, 4, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(zz);
    drawSign(p, QStringLiteral("224"), {kRoadR + 36, 150}, 46);
    drawCarTop(p, {272, 330}, 0, col::ownCar);
}

// A zebra crossing with its signs on both sides and a pedestrian at the kerb.
void zebraCrossing(QPainter& p)
{
    // Pavements 40 wide on both sides and stripes across the road from y 120 to 190. The centre
    // dashes stop at 110 and start again at 200, leaving the crossing free. The pedestrian stands
    // on the left kerb, turned 90 to face the road.
    plainRoad(p, kRoadL, kRoadR);
    box(p, QColor(0xc8, 0xc6, 0xc0), QRectF(kRoadL - 40, 0, 40, kHeight));
    box(p, QColor(0xc8, 0xc6, 0xc0), QRectF(kRoadR, 0, 40, kHeight));
    // Stripes 11 wide every 20 from x 182: 182, 202, …, 282, six in all.
    for (double x = kRoadL + 6; x < kRoadR - 10; x += 20)
        box(p, kLine, QRectF(x, 120, 11, 70));
    dashedLine(p, {kMid, 200}, {kMid, double(kHeight)}, 3, 22, 22);
    dashedLine(p, {kMid, -10}, {kMid, 110}, 3, 22, 22);
    drawSign(p, QStringLiteral("350"), {kRoadR + 60, 215}, 48);
    drawSign(p, QStringLiteral("350"), {kRoadL - 60, 95}, 48);
    drawPedestrianTop(p, {kRoadL - 14, 155}, 90);
    drawCarTop(p, {272, 290}, 0, col::ownCar);
}

}  // namespace

// Draws one road-marking picture by exact name and returns true; an unknown name sets *err and
// returns false. Names that share a drawing helper pass their difference as booleans derived from
// the same name test.
bool sceneMarking(QPainter& p, const QString& arg, QString* err)
{
    auto is = [&](const char* s) { return arg == QLatin1String(s); };
    // "leitlinie" selects the broken line. "durchgezogen-traktor" keeps the solid line and adds
    // the tractor.
    if (is("durchgezogen") || is("leitlinie") || is("durchgezogen-traktor")) {
        centreLine(p, is("leitlinie"), is("durchgezogen-traktor"));
    } else if (is("einseitig")) {
        oneSidedLine(p);
    } else if (is("sperrflaeche")) {
        blockedArea(p);
    } else if (is("haltlinie") || is("wartelinie")) {
        stopOrGiveWayLine(p, is("haltlinie"));
    } else if (is("pfeile")) {
        laneArrows(p);
        // The own car waits in the right-hand lane (x 304) behind its arrow.
        drawCarTop(p, {304, 310}, 0, col::ownCar);
    } else if (is("pfeile-linksabbieger")) {
        // you are in the left-turn lane; beside you the straight-on lane is full
        laneArrows(p);
        // The middle lane (x 240) is filled from y 262 down past the bottom edge.
        drawQueue(p, 240, 262, kHeight + 30, 8, 0);
        drawCarTop(p, {304, 322}, 0, col::greenCar);
        // The own car is in the left lane (x 176), with a green car in the right lane.
        drawCarTop(p, {176, 300}, 0, col::ownCar);
    } else if (is("zickzack")) {
        zigzagLine(p);
    } else if (is("fussgaengerueberweg")) {
        zebraCrossing(p);
    } else {
        *err = QStringLiteral("unknown marking '%1'").arg(arg);
        return false;
    }
    return true;
}

// ---- level crossing (driver's view) --------------------------------------

namespace {

// Screen row of the horizon; everything in the driver's-view scene below measures depth from it.
constexpr double kHorizon = 118;

double roadHalf(double y)
{
    // Half-width of the road at screen row y in perspective. It grows linearly from 6 at the
    // horizon to 134 at the bottom edge, with 70 halfway between. Rows above the horizon give less
    // than 6.
    return 6 + (y - kHorizon) / (kHeight - kHorizon) * 128;
}

// Sky gradient above the horizon, grass below it, a row of trees on the horizon, then the road as
// a trapezoid centred on x 241 whose edges come from roadHalf.
void perspectiveRoad(QPainter& p)
{
    QLinearGradient sky(0, 0, 0, kHorizon);
    sky.setColorAt(0, QColor(0xd6, 0xe4, 0xf0));
    sky.setColorAt(1, QColor(0xee, 0xf2, 0xf5));
    p.fillRect(QRectF(0, 0, kWidth, kHorizon), sky);
    p.fillRect(QRectF(0, kHorizon, kWidth, kHeight - kHorizon), col::grass);
    // distant trees
    for (int i = 0; i < 9; ++i) {
        // Positions step 55 with a small jitter of (i % 3)·7. Only i = 4 (x 247) falls within 30
        // of the road centre, so it is skipped and no tree stands on the road.
        const double x = 20 + i * 55 + (i % 3) * 7;
        if (std::abs(x - 241) < 30)
            continue;
        // Radii alternate between 12 and 16.
        disc(p, QColor(0x6c, 0x9a, 0x50), {x, kHorizon - 6}, 12 + (i % 2) * 4);
    }
    const double cx = 241;
    poly(p, col::road,
         {{cx - roadHalf(kHorizon), kHorizon},
          {cx + roadHalf(kHorizon), kHorizon},
          {cx + roadHalf(kHeight), double(kHeight)},
          {cx - roadHalf(kHeight), double(kHeight)}});
}

void centreDashes(QPainter& p, double fromY, double toY)
{
    // dashes shrink with the distance
    double y = toY;
    // Works upwards from toY while y is above fromY. s is the depth fraction (1 at the bottom), so
    // near dashes are long and wide and far ones short and thin. At s = 1 a dash is 32 long and 5
    // wide and the next starts 70.4 higher. Only the start row is checked, so the top dash can
    // reach past fromY.
    while (y > fromY) {
        const double s = (y - kHorizon) / (kHeight - kHorizon);
        const double len = 30 * s + 2;
        const double w = 1 + 4 * s;
        // Each dash narrows to half its width at its far end.
        poly(p, kLine,
             {{241 - w / 2, y}, {241 + w / 2, y}, {241 + w / 4, y - len}, {241 - w / 4, y - len}});
        y -= len * 2.2;
    }
}

// Draws the barrier arm from the pivot along local +x, rotated by angleDeg. 0 points right, 180
// left, and negative angles raise it counter-clockwise. There are seven alternating segments, red
// at the pivot. Each is 0.5 wider than its share so no seam shows, and a thin outline goes round
// the whole arm.
void barrierArm(QPainter& p, QPointF pivot, double angleDeg, double len, double thick)
{
    p.save();
    p.translate(pivot);
    p.rotate(angleDeg);
    const int seg = 7;
    for (int i = 0; i < seg; ++i)
        box(p, i % 2 ? col::white : col::signRed,
            QRectF(i * len / seg, -thick / 2, len / seg + 0.5, thick));
    p.setPen(QPen(QColor(0x60, 0x60, 0x60), 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(0, -thick / 2, len, thick));
    p.restore();
}

// All offsets are multiplied by scale. The post runs from top+10 to top+170, with the sign at
// top+30 and the signal head centred at top+86. The upper lamp is always dark. The lower one, at
// top+99, turns red with a glow when redOn.
void crossingSignal(QPainter& p, QPointF top, double scale, bool redOn)
{
    // Andreaskreuz with the light signal below it on one post
    stroke(p, QColor(0x8c, 0x90, 0x94), 5 * scale,
           {top + QPointF(0, 10 * scale), top + QPointF(0, 170 * scale)});
    drawSign(p, QStringLiteral("201"), top + QPointF(0, 30 * scale), 62 * scale);
    const QPointF h = top + QPointF(0, 86 * scale);
    box(p, QColor(0x18, 0x18, 0x18),
        QRectF(h.x() - 17 * scale, h.y() - 30 * scale, 34 * scale, 58 * scale), 5 * scale);
    disc(p, QColor(0x4a, 0x40, 0x22), h + QPointF(0, -14 * scale), 11 * scale);
    disc(p, redOn ? QColor(0xf0, 0x20, 0x18) : QColor(0x4a, 0x26, 0x24), h + QPointF(0, 13 * scale),
         11 * scale);
    if (redOn) {
        glow(p, h + QPointF(0, 13 * scale), 34 * scale, QColor(0xff, 0x30, 0x20), 170);
    }
}

// A car seen from behind standing on the road at `foot` (the middle of its
// wheels' contact), `w` wide.
void drawCarRear(QPainter& p, QPointF foot, double w, const QColor& c)
{
    // Every measure is a fraction of w from the foot point. Tyres go at the bottom, then the roof
    // and rear window, then the body over the roof's lower edge. Tail lights, plate and bumper
    // follow last so they sit on the body.
    const double x = foot.x(), y = foot.y();
    box(p, QColor(0x1c, 0x1c, 0x1c), QRectF(x - w * 0.46, y - w * 0.16, w * 0.18, w * 0.16),
        w * 0.03);
    box(p, QColor(0x1c, 0x1c, 0x1c), QRectF(x + w * 0.28, y - w * 0.16, w * 0.18, w * 0.16),
        w * 0.03);
    QPolygonF roof;
    roof << QPointF(x - w * 0.42, y - w * 0.56) << QPointF(x - w * 0.32, y - w * 0.86)
         << QPointF(x + w * 0.32, y - w * 0.86) << QPointF(x + w * 0.42, y - w * 0.56);
    p.setPen(QPen(c.darker(150), 1));
    p.setBrush(c);
    p.drawPolygon(roof);
    poly(p, QColor(0x9c, 0xb4, 0xc8),
         {{x - w * 0.36, y - w * 0.58},
          {x - w * 0.28, y - w * 0.81},
          {x + w * 0.28, y - w * 0.81},
          {x + w * 0.36, y - w * 0.58}});
    p.setPen(QPen(c.darker(150), 1));
    p.setBrush(c);
    p.drawRoundedRect(QRectF(x - w / 2, y - w * 0.6, w, w * 0.5), w * 0.06, w * 0.06);
    box(p, QColor(0xd8, 0x20, 0x20), QRectF(x - w * 0.47, y - w * 0.5, w * 0.17, w * 0.09),
        w * 0.02);
    box(p, QColor(0xd8, 0x20, 0x20), QRectF(x + w * 0.30, y - w * 0.5, w * 0.17, w * 0.09),
        w * 0.02);
    box(p, col::white, QRectF(x - w * 0.16, y - w * 0.34, w * 0.32, w * 0.09), w * 0.01);
    box(p, QColor(0x30, 0x30, 0x30), QRectF(x - w / 2, y - w * 0.16, w, w * 0.05));
}

// A cyclist seen from behind at `foot` (where the rear wheel meets the road),
// `h` tall.
void drawCyclistRear(QPainter& p, QPointF foot, double h)
{
    // Every measure is a fraction of h upwards from foot: rear wheel, rear light, legs, handlebar,
    // arms, torso, and the helmet at 0.92h.
    const double x = foot.x(), y = foot.y();
    box(p, QColor(0x1c, 0x1c, 0x1c), QRectF(x - h * 0.025, y - h * 0.34, h * 0.05, h * 0.34),
        h * 0.02);
    box(p, QColor(0xd8, 0x20, 0x20), QRectF(x - h * 0.03, y - h * 0.4, h * 0.06, h * 0.04),
        h * 0.01);
    stroke(p, QColor(0x2e, 0x48, 0x80), h * 0.07,
           {{x - h * 0.05, y - h * 0.5}, {x - h * 0.04, y - h * 0.26}});
    stroke(p, QColor(0x2e, 0x48, 0x80), h * 0.07,
           {{x + h * 0.05, y - h * 0.5}, {x + h * 0.05, y - h * 0.33}});
    stroke(p, QColor(0x20, 0x20, 0x20), h * 0.025,
           {{x - h * 0.2, y - h * 0.7}, {x + h * 0.2, y - h * 0.7}});
    stroke(p, QColor(0xf0, 0x86, 0x1c), h * 0.06,
           {{x - h * 0.1, y - h * 0.8}, {x - h * 0.18, y - h * 0.7}});
    stroke(p, QColor(0xf0, 0x86, 0x1c), h * 0.06,
           {{x + h * 0.1, y - h * 0.8}, {x + h * 0.18, y - h * 0.7}});
    poly(p, QColor(0xf0, 0x86, 0x1c),
         {{x - h * 0.12, y - h * 0.5},
          {x + h * 0.12, y - h * 0.5},
          {x + h * 0.11, y - h * 0.84},
          {x - h * 0.11, y - h * 0.84}});
    disc(p, QColor(0xf8, 0xd0, 0x30), {x, y - h * 0.92}, h * 0.08);
}

// A box lorry seen from behind, `w` wide, standing at `foot`.
void drawLorryRear(QPainter& p, QPointF foot, double w)
{
    // The box body runs from w·1.25 to w·0.23 above the foot, with a door seam down its middle.
    // The bumper, lights and lower stripe are drawn over its base.
    const double x = foot.x(), y = foot.y();
    box(p, QColor(0x1c, 0x1c, 0x1c), QRectF(x - w * 0.44, y - w * 0.2, w * 0.3, w * 0.2), w * 0.03);
    box(p, QColor(0x1c, 0x1c, 0x1c), QRectF(x + w * 0.14, y - w * 0.2, w * 0.3, w * 0.2), w * 0.03);
    p.setPen(QPen(QColor(0x8a, 0x8e, 0x92), 1.2));
    p.setBrush(QColor(0xe6, 0xe8, 0xea));
    p.drawRect(QRectF(x - w / 2, y - w * 1.25, w, w * 1.02));
    stroke(p, QColor(0x9a, 0x9e, 0xa2), 1.5, {{x, y - w * 1.23}, {x, y - w * 0.25}});
    box(p, QColor(0x40, 0x40, 0x40), QRectF(x - w / 2, y - w * 0.25, w, w * 0.08));
    box(p, QColor(0xd8, 0x20, 0x20), QRectF(x - w * 0.48, y - w * 0.24, w * 0.12, w * 0.06));
    box(p, QColor(0xd8, 0x20, 0x20), QRectF(x + w * 0.36, y - w * 0.24, w * 0.12, w * 0.06));
    box(p, QColor(0xf0, 0xb0, 0x10), QRectF(x - w / 2, y - w * 0.17, w, w * 0.03));
}

void beacon(QPainter& p, QPointF foot, double h, int stripes)
{
    // The panel is 0.27h wide and 0.8h tall, with its top at h above the foot. Its bottom sits
    // 0.2h above the foot, where the 0.25h post already reaches.
    const double w = h * 0.27;
    stroke(p, QColor(0x80, 0x84, 0x88), std::max(1.5, w * 0.12),
           {foot, foot - QPointF(0, h * 0.25)});
    const QRectF r(foot.x() - w / 2, foot.y() - h, w, h * 0.8);
    p.setPen(QPen(QColor(0x70, 0x70, 0x70), 0.8));
    p.setBrush(col::white);
    p.drawRect(r);
    p.save();
    p.setClipRect(r);
    // red stripes falling towards the road (to the left)
    const double gap = r.height() / (stripes + 1);
    for (int i = 1; i <= stripes; ++i) {
        const double y = r.top() + gap * i;
        p.setPen(QPen(col::signRed, gap * 0.42, Qt::SolidLine, Qt::FlatCap));
        // Each stripe starts a full panel width beyond each side, so the clip, not the line ends,
        // makes its edges. It rises 1.6w from left to right.
        p.drawLine(QPointF(r.left() - w, y + w * 0.6), QPointF(r.right() + w, y - w * 0.6 - w));
    }
    p.restore();
}

}  // namespace

// Draws the driver's view of a level crossing for one of eight names. Unknown names set *err and
// return false. A suffix after the last '-' switches on an extra (queue, night, lorry, cyclist),
// and the rest of the name picks the crossing state. "baken" draws a far railway and returns
// early. The other names draw tracks across the road at rows 196–226, then barriers, vehicles, the
// signal and the night overlay in that order.
bool sceneLevelCrossing(QPainter& p, const QString& arg, QString* err)
{
    static const QStringList variants{QStringLiteral("schranke-offen"),
                                      QStringLiteral("schranke-zu"),
                                      QStringLiteral("rotlicht"),
                                      QStringLiteral("baken"),
                                      QStringLiteral("schranke-zu-schlange"),
                                      QStringLiteral("schranke-zu-nacht"),
                                      QStringLiteral("schranke-offen-lkw"),
                                      QStringLiteral("baken-radfahrer")};
    if (!variants.contains(arg)) {
        *err = QStringLiteral("unknown level crossing variant '%1'").arg(arg);
        return false;
    }
    const bool queue = arg.endsWith(QLatin1String("-schlange"));
    const bool night = arg.endsWith(QLatin1String("-nacht"));
    const bool lorry = arg.endsWith(QLatin1String("-lkw"));
    const bool cyclist = arg.endsWith(QLatin1String("-radfahrer"));
    // Only a known suffix is cut off. "schranke-zu-schlange" becomes "schranke-zu" and
    // "baken-radfahrer" becomes "baken", while "schranke-offen" keeps its own '-' and stays whole.
    const QString base =
        queue || night || lorry || cyclist ? arg.left(arg.lastIndexOf(QLatin1Char('-'))) : arg;
    auto is = [&](const char* s) { return base == QLatin1String(s); };
    perspectiveRoad(p);
    const double cx = 241;
    if (is("baken")) {
        // railway far ahead, the three beacons on the right before it
        box(p, QColor(0x8a, 0x84, 0x78), QRectF(0, kHorizon + 8, kWidth, 6));
        stroke(p, QColor(0x5a, 0x5c, 0x60), 1.5,
               {{0, kHorizon + 9}, {double(kWidth), kHorizon + 9}});
        stroke(p, QColor(0x5a, 0x5c, 0x60), 1.5,
               {{0, kHorizon + 13}, {double(kWidth), kHorizon + 13}});
        centreDashes(p, kHorizon + 16, kHeight);
        // Three beacons at depths 0.9, 0.45 and 0.3 with 3, 2 and 1 stripes. The loop runs from
        // the farthest to the nearest, so nearer ones overlap farther ones.
        const double scales[] = {0.9, 0.45, 0.3};
        const int stripes[] = {3, 2, 1};
        for (int i = 2; i >= 0; --i) {
            const double s = scales[i];
            // The row lies at fraction s between the horizon and the bottom. The foot sits 16+36s
            // outside the road edge and the beacon is 150s tall; for s = 0.45 that is 67.5 tall.
            const double y = kHorizon + (kHeight - kHorizon) * s;
            const QPointF foot(cx + roadHalf(y) + 16 + 36 * s, y);
            const double h = 150 * s;
            beacon(p, foot, h, stripes[i]);
            // Only the nearest beacon carries a sign, on a 20-tall post above it.
            if (i == 0) {
                stroke(p, QColor(0x80, 0x84, 0x88), 4,
                       {foot - QPointF(0, h), foot - QPointF(0, h + 20)});
                drawSign(p, QStringLiteral("151"), foot - QPointF(0, h + 50), 66);
            }
        }
        const double ya = kHorizon + (kHeight - kHorizon) * 0.2;
        // A small crossing signal (scale 0.28), light off, at 20% depth beside the road.
        crossingSignal(p, {cx + roadHalf(ya) + 18, ya - 42}, 0.28, false);
        if (cyclist) {
            // a slow cyclist ahead of you near the right edge
            const double y = 300;  // a lane is about 3.5 m, the rider about 1.8 m tall
            // The rider stands three quarters of the half-width right of centre. The rider's
            // height is 0.55 of that row's half-width.
            drawCyclistRear(p, {cx + roadHalf(y) * 0.75, y}, roadHalf(y) * 0.55);
        }
        return true;
    }
    // railway crossing the road
    const double tTop = 196, tBot = 226;
    // A ballast band with sleepers every 22, the road surface carried across it as a grey
    // trapezoid, and two rails.
    box(p, QColor(0x8a, 0x84, 0x78), QRectF(0, tTop, kWidth, tBot - tTop));
    for (double x = 4; x < kWidth; x += 22)
        box(p, QColor(0x6a, 0x58, 0x46), QRectF(x, tTop + 4, 10, tBot - tTop - 8));
    poly(p, QColor(0x7c, 0x7f, 0x82),
         {{cx - roadHalf(tTop), tTop},
          {cx + roadHalf(tTop), tTop},
          {cx + roadHalf(tBot), tBot},
          {cx - roadHalf(tBot), tBot}});
    stroke(p, QColor(0xb8, 0xbc, 0xc0), 3, {{0, tTop + 6}, {double(kWidth), tTop + 6}});
    stroke(p, QColor(0xb8, 0xbc, 0xc0), 4, {{0, tBot - 6}, {double(kWidth), tBot - 6}});
    // The centre dashes are split so none are painted on the tracks.
    centreDashes(p, kHorizon + 4, tTop - 4);
    centreDashes(p, tBot + 14, kHeight);
    // "rotlicht" has no barriers, but its light is red. Only "schranke-zu" closes the arms, and it
    // lights red too. "schranke-offen" raises the arms and leaves the light dark.
    const bool barriers = !is("rotlicht");
    const bool closed = is("schranke-zu");
    const bool redOn = closed || is("rotlicht");
    // The near post stands 18 right of the road edge at row 248, with its pivot 36 above the foot.
    const QPointF nearPost(cx + roadHalf(248) + 18, 248);
    const QPointF nearPivot = nearPost - QPointF(0, 36);
    if (barriers) {
        // far barrier on the left behind the tracks
        const QPointF farPost(cx - roadHalf(188) - 12, 188);
        box(p, QColor(0xf2, 0xf2, 0xf2), QRectF(farPost.x() - 4, farPost.y() - 26, 8, 26));
        box(p, col::signRed, QRectF(farPost.x() - 4, farPost.y() - 26, 8, 7));
        const QPointF farPivot = farPost - QPointF(0, 18);
        // Closed, the far arm lies flat and is roadHalf(188)+14 long from a post 12 left of the
        // edge, so its tip ends at cx+2, just past the centre. Open, it stands at -80°.
        if (closed)
            barrierArm(p, farPivot, 0, roadHalf(188) + 14, 5);
        else
            barrierArm(p, farPivot, -80, 70, 5);
        // near barrier on the right
        box(p, QColor(0xf2, 0xf2, 0xf2), QRectF(nearPost.x() - 9, nearPost.y() - 52, 18, 52), 2);
        box(p, col::signRed, QRectF(nearPost.x() - 9, nearPost.y() - 52, 18, 12), 2);
        // Closed, the near arm points left. It is roadHalf(248)+22 long from a post 18 right of
        // the edge, so it ends at cx-4. Open, it is at -98°, nearly upright.
        if (closed)
            barrierArm(p, nearPivot, 180, roadHalf(248) + 22, 11);
        else
            barrierArm(p, nearPivot, -98, 170, 11);
        // The hub is drawn after the arm so it covers the arm's pivot end.
        disc(p, QColor(0x30, 0x30, 0x30), nearPivot, 5);
    }
    if (lorry) {
        // a lorry ahead of you, on the tracks
        drawLorryRear(p, {cx + roadHalf(222) * 0.5, 222}, roadHalf(222) * 0.95);
    }
    if (queue) {
        // cars already waiting in your lane, the first at the barrier
        const QColor colours[] = {col::greenCar, col::redCar, QColor(0xe8, 0xe8, 0xea)};
        int k = 0;
        // Rows go from far to near, so each nearer car overlaps the one ahead of it. Widths follow
        // roadHalf, so nearer cars are larger.
        for (double y : {262.0, 296.0, 338.0}) {
            const double half = roadHalf(y);
            drawCarRear(p, {cx + half * 0.5, y}, half * 0.86, colours[k++]);
        }
    }
    const QPointF signalTop(418, 58);
    const double signalScale = 1.15;
    // The signal is drawn after the vehicles so nothing covers it.
    crossingSignal(p, signalTop, signalScale, redOn);
    if (night) {
        // dark, but for what your dipped headlights reach and the lights themselves
        p.fillRect(QRectF(0, 0, kWidth, kHeight), QColor(0x08, 0x0c, 0x24, 200));
        QLinearGradient beam(0, kHeight, 0, 200);
        beam.setColorAt(0, QColor(0xff, 0xf4, 0xc0, 120));
        beam.setColorAt(1, QColor(0xff, 0xf4, 0xc0, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(beam);
        p.drawPolygon(QPolygonF{{cx - roadHalf(kHeight), double(kHeight)},
                                {cx + roadHalf(kHeight) + 20, double(kHeight)},
                                {cx + roadHalf(230) + 10, 230},
                                {cx - roadHalf(230) + 20, 230}});
        // the barrier and the cross are reflective; the red light shines
        barrierArm(p, nearPivot, 180, roadHalf(248) + 22, 11);
        drawSign(p, QStringLiteral("201"), signalTop + QPointF(0, 30 * signalScale),
                 62 * signalScale);
        // 99·scale is the signal-head offset (86) plus the lower lamp's offset (13), the same spot
        // crossingSignal lights.
        const QPointF lamp = signalTop + QPointF(0, 99 * signalScale);
        disc(p, QColor(0xf0, 0x20, 0x18), lamp, 11 * signalScale);
        glow(p, lamp, 44 * signalScale, QColor(0xff, 0x30, 0x20), 190);
    }
    return true;
}

}  // namespace rys
