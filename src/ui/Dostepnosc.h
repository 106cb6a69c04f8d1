#pragma once

class QString;
class QWidget;

// Names for a screen reader. Buttons speak their captions (without the accelerator's '&')
// and labels their current texts by themselves; the controls that show no text of their
// own, the picture box, the text boxes and the number list, get a German name here.
void Nazwij_kontrolki(QWidget *okno);

// The name a control without text gets, from its objectName; empty when it has none.
QString Nazwa_kontrolki(const QString &objectName);
