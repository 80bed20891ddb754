#pragma once

#include <QString>

class CDialog;
class QWidget;

// The text a control shows: a button's, a group box's title, a label's or an edit box's; empty for others.
QString TextOf(QWidget* widget);

// Fails the running test, naming each, when a label of the dialog takes more pixels than its control has for it.
void CheckLabelsFit(const CDialog& dialog);
