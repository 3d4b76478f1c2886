// Form of the output pin dialog (OutputConfiguration), written by hand in the
// shape uic produces: one group per output (activation, pin configuration,
// output type, rising and falling delay), the LED group inside output 1's.
// Widgets are created in the order the dialog's parameter-file section
// relies on; savedWidgetsOutputConfiguration names the controls it saves.
#ifndef UI_OUTPUTCONFIGURATION_H
#define UI_OUTPUTCONFIGURATION_H

#include <QtCore/QStringList>
#include <QtCore/QVariant>
#include <QtGui/QFont>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QVBoxLayout>
#include <QtWidgets/QWidget>

#include "spinboxwidth.h"

// Builds three like-structured groups, one per output, from small static helpers that create, name
// and preset one widget each. setupUi places each widget by explicit grid cell, has retranslateUi
// fill the texts and combo box lists, sizes the delay boxes from the finished texts and connects
// slots last. Object names tie the form to the saved-controls list after the class: three LED
// buttons and six controls for each of three outputs, 3 + 3 * 6 = 21 names. A control renamed in a
// helper call has to be renamed there as well.
QT_BEGIN_NAMESPACE

class Ui_OutputConfiguration
{
public:
    QVBoxLayout *verticalLayout;
    QGroupBox *groupBox_output1;
    QGridLayout *gridLayout;
    QLabel *label_3;
    QLabel *label_10;
    QLabel *label;
    QLabel *label_2;
    QComboBox *comboBox_output1_setting1;
    QComboBox *comboBox_output1_setting2;
    QComboBox *comboBoxOutputType_1;
    QSpinBox *spinBox_output1_rising_delay;
    QSpinBox *spinBox_output1_falling_delay;
    // One such box per output. setupUi leaves it unchecked and does not make the group's other
    // controls depend on it.
    QCheckBox *checkBoxActivate_1;
    QGroupBox *groupBox_LedConfig;
    QGridLayout *gridLayout_4;
    QRadioButton *radioButton_LedOff;
    QRadioButton *radioButton_LedOn;
    QRadioButton *radioButton_LedBlinkingOff;
    QGroupBox *groupBox_output2;
    QGridLayout *gridLayout_2;
    QLabel *label_4;
    QLabel *label_5;
    QComboBox *comboBox_output2_setting1;
    QSpinBox *spinBox_output2_rising_delay;
    QSpinBox *spinBox_output2_falling_delay;
    QComboBox *comboBox_output2_setting2;
    QLabel *label_6;
    QCheckBox *checkBoxActivate_2;
    QLabel *label_11;
    QComboBox *comboBoxOutputType_2;
    QGroupBox *groupBox_output3;
    QGridLayout *gridLayout_3;
    QLabel *label_7;
    QLabel *label_8;
    QComboBox *comboBox_output3_setting1;
    QSpinBox *spinBox_output3_rising_delay;
    QSpinBox *spinBox_output3_falling_delay;
    QComboBox *comboBox_output3_setting2;
    QLabel *label_9;
    QCheckBox *checkBoxActivate_3;
    QLabel *label_12;
    QComboBox *comboBoxOutputType_3;

    // Children of a Qt object are kept in creation order, and a search through them follows it.
    // Moving a creation line leaves the picture the same, because the cells are explicit, but
    // changes the order in which the controls are found.
    void setupUi(QWidget *OutputConfiguration)
    {
        if (OutputConfiguration->objectName().isEmpty())
            OutputConfiguration->setObjectName(QString::fromUtf8("OutputConfiguration"));
        OutputConfiguration->resize(531, 439);
        verticalLayout = new QVBoxLayout(OutputConfiguration);
        verticalLayout->setObjectName(QString::fromUtf8("verticalLayout"));

        // Output 1.
        groupBox_output1 = new QGroupBox(OutputConfiguration);
        groupBox_output1->setObjectName(QString::fromUtf8("groupBox_output1"));
        // The three output grids share one pattern: row 0 activation, row 1 captions, row 2
        // controls. Columns 0 and 1 are the pin configuration, 2 the type, 3 and 4 the rising and
        // falling delay.
        gridLayout = new QGridLayout(groupBox_output1);
        gridLayout->setObjectName(QString::fromUtf8("gridLayout"));
        label_3 = centredLabel(groupBox_output1, "label_3");
        // Spans two columns because one caption serves both pin boxes below it.
        gridLayout->addWidget(label_3, 1, 0, 1, 2);
        label_10 = centredLabel(groupBox_output1, "label_10");
        gridLayout->addWidget(label_10, 1, 2, 1, 1);
        label = centredLabel(groupBox_output1, "label");
        gridLayout->addWidget(label, 1, 3, 1, 1);
        label_2 = centredLabel(groupBox_output1, "label_2");
        gridLayout->addWidget(label_2, 1, 4, 1, 1);
        comboBox_output1_setting1 = pinCombo(groupBox_output1, "comboBox_output1_setting1");
        gridLayout->addWidget(comboBox_output1_setting1, 2, 0, 1, 1);
        comboBox_output1_setting2 = pinCombo(groupBox_output1, "comboBox_output1_setting2");
        gridLayout->addWidget(comboBox_output1_setting2, 2, 1, 1, 1);
        comboBoxOutputType_1 = typeCombo(groupBox_output1, "comboBoxOutputType_1");
        gridLayout->addWidget(comboBoxOutputType_1, 2, 2, 1, 1);
        spinBox_output1_rising_delay = delayBox(groupBox_output1, "spinBox_output1_rising_delay");
        gridLayout->addWidget(spinBox_output1_rising_delay, 2, 3, 1, 1);
        spinBox_output1_falling_delay = delayBox(groupBox_output1, "spinBox_output1_falling_delay");
        gridLayout->addWidget(spinBox_output1_falling_delay, 2, 4, 1, 1);
        checkBoxActivate_1 = new QCheckBox(groupBox_output1);
        checkBoxActivate_1->setObjectName(QString::fromUtf8("checkBoxActivate_1"));
        gridLayout->addWidget(checkBoxActivate_1, 0, 0, 1, 1);

        // Created last within output 1, so the LED buttons follow that output's own controls among
        // the children.
        groupBox_LedConfig = new QGroupBox(groupBox_output1);
        groupBox_LedConfig->setObjectName(QString::fromUtf8("groupBox_LedConfig"));
        gridLayout_4 = new QGridLayout(groupBox_LedConfig);
        gridLayout_4->setObjectName(QString::fromUtf8("gridLayout_4"));
        // The three LED buttons exclude one another through their common parent. None is checked
        // here, so the group has no selection until the dialog sets one.
        radioButton_LedOff = ledButton(groupBox_LedConfig, "radioButton_LedOff");
        gridLayout_4->addWidget(radioButton_LedOff, 0, 0, 1, 1);
        radioButton_LedOn = ledButton(groupBox_LedConfig, "radioButton_LedOn");
        gridLayout_4->addWidget(radioButton_LedOn, 0, 1, 1, 1);
        radioButton_LedBlinkingOff = ledButton(groupBox_LedConfig, "radioButton_LedBlinkingOff");
        gridLayout_4->addWidget(radioButton_LedBlinkingOff, 0, 2, 1, 1);
        // Row 3 exists only in output 1's grid and spans its five columns.
        gridLayout->addWidget(groupBox_LedConfig, 3, 0, 1, 5);
        verticalLayout->addWidget(groupBox_output1);

        // Output 2.
        groupBox_output2 = new QGroupBox(OutputConfiguration);
        groupBox_output2->setObjectName(QString::fromUtf8("groupBox_output2"));
        gridLayout_2 = new QGridLayout(groupBox_output2);
        gridLayout_2->setObjectName(QString::fromUtf8("gridLayout_2"));
        label_4 = centredLabel(groupBox_output2, "label_4");
        gridLayout_2->addWidget(label_4, 1, 3, 1, 1);
        label_5 = centredLabel(groupBox_output2, "label_5");
        gridLayout_2->addWidget(label_5, 1, 4, 1, 1);
        // From here the creation order differs from output 1: first pin box, both delays, second
        // pin box, activation, type. The cells are still the same as in output 1.
        comboBox_output2_setting1 = pinCombo(groupBox_output2, "comboBox_output2_setting1");
        gridLayout_2->addWidget(comboBox_output2_setting1, 2, 0, 1, 1);
        spinBox_output2_rising_delay = delayBox(groupBox_output2, "spinBox_output2_rising_delay");
        gridLayout_2->addWidget(spinBox_output2_rising_delay, 2, 3, 1, 1);
        spinBox_output2_falling_delay = delayBox(groupBox_output2, "spinBox_output2_falling_delay");
        gridLayout_2->addWidget(spinBox_output2_falling_delay, 2, 4, 1, 1);
        comboBox_output2_setting2 = pinCombo(groupBox_output2, "comboBox_output2_setting2");
        gridLayout_2->addWidget(comboBox_output2_setting2, 2, 1, 1, 1);
        label_6 = centredLabel(groupBox_output2, "label_6");
        gridLayout_2->addWidget(label_6, 1, 0, 1, 2);
        checkBoxActivate_2 = new QCheckBox(groupBox_output2);
        checkBoxActivate_2->setObjectName(QString::fromUtf8("checkBoxActivate_2"));
        gridLayout_2->addWidget(checkBoxActivate_2, 0, 0, 1, 1);
        label_11 = centredLabel(groupBox_output2, "label_11");
        gridLayout_2->addWidget(label_11, 1, 2, 1, 1);
        comboBoxOutputType_2 = typeCombo(groupBox_output2, "comboBoxOutputType_2");
        gridLayout_2->addWidget(comboBoxOutputType_2, 2, 2, 1, 1);
        verticalLayout->addWidget(groupBox_output2);

        // Output 3: the kinds in output 2's order.
        groupBox_output3 = new QGroupBox(OutputConfiguration);
        groupBox_output3->setObjectName(QString::fromUtf8("groupBox_output3"));
        gridLayout_3 = new QGridLayout(groupBox_output3);
        gridLayout_3->setObjectName(QString::fromUtf8("gridLayout_3"));
        label_7 = centredLabel(groupBox_output3, "label_7");
        gridLayout_3->addWidget(label_7, 1, 3, 1, 1);
        label_8 = centredLabel(groupBox_output3, "label_8");
        gridLayout_3->addWidget(label_8, 1, 4, 1, 1);
        comboBox_output3_setting1 = pinCombo(groupBox_output3, "comboBox_output3_setting1");
        gridLayout_3->addWidget(comboBox_output3_setting1, 2, 0, 1, 1);
        spinBox_output3_rising_delay = delayBox(groupBox_output3, "spinBox_output3_rising_delay");
        gridLayout_3->addWidget(spinBox_output3_rising_delay, 2, 3, 1, 1);
        spinBox_output3_falling_delay = delayBox(groupBox_output3, "spinBox_output3_falling_delay");
        gridLayout_3->addWidget(spinBox_output3_falling_delay, 2, 4, 1, 1);
        comboBox_output3_setting2 = pinCombo(groupBox_output3, "comboBox_output3_setting2");
        gridLayout_3->addWidget(comboBox_output3_setting2, 2, 1, 1, 1);
        label_9 = centredLabel(groupBox_output3, "label_9");
        gridLayout_3->addWidget(label_9, 1, 0, 1, 2);
        checkBoxActivate_3 = new QCheckBox(groupBox_output3);
        checkBoxActivate_3->setObjectName(QString::fromUtf8("checkBoxActivate_3"));
        gridLayout_3->addWidget(checkBoxActivate_3, 0, 0, 1, 1);
        label_12 = centredLabel(groupBox_output3, "label_12");
        gridLayout_3->addWidget(label_12, 1, 2, 1, 1);
        comboBoxOutputType_3 = typeCombo(groupBox_output3, "comboBoxOutputType_3");
        gridLayout_3->addWidget(comboBoxOutputType_3, 2, 2, 1, 1);
        verticalLayout->addWidget(groupBox_output3);

        // Must come before the loop below, which measures the suffix set in here: with it the text
        // is "15000 ms", without it just "15000". The loop is not repeated by a later
        // retranslateUi, so a longer suffix set then does not widen the boxes.
        retranslateUi(OutputConfiguration);
        // The longest delay with its suffix: the toolkit's minimum leaves the suffix out.
        for (QSpinBox *s : {spinBox_output1_rising_delay, spinBox_output1_falling_delay, spinBox_output2_rising_delay,
                            spinBox_output2_falling_delay, spinBox_output3_rising_delay, spinBox_output3_falling_delay})
            s->setMinimumWidth(spinBoxWidthFor(s, QString::number(s->maximum()) + s->suffix()));

        // Comes last, so the filling of the combo boxes above does not reach slots connected by
        // name while the dialog is still being set up.
        QMetaObject::connectSlotsByName(OutputConfiguration);
    } // setupUi

    // Besides texts this rebuilds the nine combo box lists, which resets their selections. To keep
    // the user's settings across a later call, save the indexes before it and restore them after.
    void retranslateUi(QWidget *OutputConfiguration)
    {
        OutputConfiguration->setWindowTitle(tr("Output Configuration"));
        groupBox_output1->setTitle(tr("Output 1"));
        groupBox_output2->setTitle(tr("Output 2"));
        groupBox_output3->setTitle(tr("Output 3"));
        for (QCheckBox *box : {checkBoxActivate_1, checkBoxActivate_2, checkBoxActivate_3})
            box->setText(tr("activate"));
        // The label numbers follow no role, so these lists are what ties a text to its labels: 3,
        // 6 and 9 head the pin boxes of outputs 1, 2 and 3. A new output's labels have to be added
        // to the matching lists.
        for (QLabel *l : {label_3, label_6, label_9})
            l->setText(tr("Output PIN configuration"));
        for (QLabel *l : {label_10, label_11, label_12})
            l->setText(tr("Output type"));
        for (QLabel *l : {label, label_4, label_7})
            l->setText(tr("rising delay"));
        for (QLabel *l : {label_2, label_5, label_8})
            l->setText(tr("falling delay"));
        for (QComboBox *c : {comboBox_output1_setting1, comboBox_output2_setting1, comboBox_output3_setting1}) {
            // Without clearing, a second call would put the three entries in front of the old ones
            // and leave six.
            c->clear();
            // The first entry becomes current in the emptied box, so the box starts at "active
            // low". Position is the language-independent key: 0 active low, 1 active high, 2 totem
            // pole.
            c->insertItems(0, QStringList() << tr("active low") << tr("active high") << tr("totem pole"));
        }
        for (QComboBox *c : {comboBox_output1_setting2, comboBox_output2_setting2, comboBox_output3_setting2}) {
            c->clear();
            // Index 0 is "normally open", and a refill returns to it.
            c->insertItems(0, QStringList() << tr("normally open") << tr("normally closed"));
        }
        for (QComboBox *c : {comboBoxOutputType_1, comboBoxOutputType_2, comboBoxOutputType_3}) {
            c->clear();
            // Uses the shared list, so the boxes and the code that restores them agree on texts
            // and order.
            c->insertItems(0, outputTypeItems());
        }
        for (QSpinBox *s : {spinBox_output1_rising_delay, spinBox_output1_falling_delay, spinBox_output2_rising_delay,
                            spinBox_output2_falling_delay, spinBox_output3_rising_delay, spinBox_output3_falling_delay})
            s->setSuffix(tr(" ms"));
        // A widget without a tooltip passes the request on to its parent, so this text also
        // appears over the "LED on" button, which gets none of its own.
        groupBox_LedConfig->setToolTip(tr("<html><head/><body><p>switch LED functionality on</p></body></html>"));
        groupBox_LedConfig->setTitle(tr("LED Configuration"));
        radioButton_LedOff->setToolTip(tr("<html><head/><body><p>switch LED functionality off</p></body></html>"));
        radioButton_LedOff->setText(tr("LED off"));
        radioButton_LedOn->setText(tr("LED on"));
        radioButton_LedBlinkingOff->setToolTip(
            tr("<html><head/><body><p>switch yellow LED blinking functionality off</p></body></html>"));
        radioButton_LedBlinkingOff->setText(tr("LED blinking off"));
    } // retranslateUi

    // The output-type items in the form's order; the dialog restores them from here.
    static QStringList outputTypeItems()
    {
        // Built anew on each call in the language active at that moment, so lists fetched before
        // and after a language change can differ in text. The order gives the indexes: 0 digital,
        // 1 pwm (velocity), 2 pwm (range).
        return QStringList() << tr("digital") << tr("pwm (velocity)") << tr("pwm (range)");
    }

private:
    // Supplies the fixed context "OutputConfiguration" for the static helpers and loops. If no
    // translation is found, the source text comes back unchanged.
    static QString tr(const char *text) { return QCoreApplication::translate("OutputConfiguration", text, nullptr); }

    static QLabel *centredLabel(QWidget *parent, const char *name)
    {
        // The parent given here owns the widget; the helper returns a plain pointer that the
        // caller stores in a member and must not delete.
        QLabel *l = new QLabel(parent);
        l->setObjectName(QString::fromUtf8(name));
        l->setAlignment(Qt::AlignCenter);
        return l;
    }

    // The pin-configuration boxes: preferred width, fixed height.
    static QComboBox *pinCombo(QWidget *parent, const char *name)
    {
        QComboBox *c = new QComboBox(parent);
        c->setObjectName(QString::fromUtf8(name));
        QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        // Takes the flag over from the box's own policy before the next line replaces that policy.
        policy.setHeightForWidth(c->sizePolicy().hasHeightForWidth());
        c->setSizePolicy(policy);
        return c;
    }

    // Keeps the combo box's own size policy, unlike pinCombo, and adds no items; retranslateUi
    // fills the list.
    static QComboBox *typeCombo(QWidget *parent, const char *name)
    {
        QComboBox *c = new QComboBox(parent);
        c->setObjectName(QString::fromUtf8(name));
        return c;
    }

    // 0 to 15000 ms in steps of 75 ms (the shortest sensor cycle).
    static QSpinBox *delayBox(QWidget *parent, const char *name)
    {
        QSpinBox *s = new QSpinBox(parent);
        s->setObjectName(QString::fromUtf8(name));
        // Preferred allows the layout to shrink the box below its size hint, which is why setupUi
        // gives each delay box a minimum width.
        QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        policy.setHeightForWidth(s->sizePolicy().hasHeightForWidth());
        s->setSizePolicy(policy);
        // A spin box stops at 99 by default, so the maximum has to be raised before a longer delay
        // can be set; a larger value would be clamped to 15000.
        s->setMaximum(15000);
        // 15000 / 75 gives 200 steps from end to end. The step applies to the arrows and not to
        // typed numbers: 100 is accepted, and one step up from it gives 175, so a value read from
        // the box need not be a multiple of 75.
        s->setSingleStep(75);
        s->setValue(0);
        return s;
    }

    static QRadioButton *ledButton(QWidget *parent, const char *name)
    {
        QRadioButton *r = new QRadioButton(parent);
        r->setObjectName(QString::fromUtf8(name));
        // Size and weight are set explicitly, so the buttons keep 8 points and normal weight even
        // if the group box or the dialog gets another font; the family, which is not set, still
        // follows the parent.
        QFont font;
        font.setPointSize(8);
        font.setBold(false);
        font.setWeight(QFont::Normal);
        r->setFont(font);
        return r;
    }
};

// The 21 controls the dialog's parameter-file section saves, one element
// each; writer and readers use it as a set of names.
inline const QStringList savedWidgetsOutputConfiguration = {
    QStringLiteral("radioButton_LedOff"),
    QStringLiteral("radioButton_LedOn"),
    QStringLiteral("radioButton_LedBlinkingOff"),
    QStringLiteral("checkBoxActivate_1"),
    QStringLiteral("spinBox_output1_rising_delay"),
    QStringLiteral("spinBox_output1_falling_delay"),
    QStringLiteral("comboBox_output1_setting1"),
    QStringLiteral("comboBox_output1_setting2"),
    QStringLiteral("comboBoxOutputType_1"),
    QStringLiteral("checkBoxActivate_2"),
    QStringLiteral("spinBox_output2_rising_delay"),
    QStringLiteral("spinBox_output2_falling_delay"),
    QStringLiteral("comboBox_output2_setting1"),
    QStringLiteral("comboBox_output2_setting2"),
    QStringLiteral("comboBoxOutputType_2"),
    QStringLiteral("checkBoxActivate_3"),
    QStringLiteral("spinBox_output3_rising_delay"),
    QStringLiteral("spinBox_output3_falling_delay"),
    QStringLiteral("comboBox_output3_setting1"),
    QStringLiteral("comboBox_output3_setting2"),
    QStringLiteral("comboBoxOutputType_3"),
};

namespace Ui {
    // Gives the dialog's code the name Ui::OutputConfiguration; the static outputTypeItems can be
    // called through it without a form object.
    class OutputConfiguration: public Ui_OutputConfiguration {};
} // namespace Ui

QT_END_NAMESPACE

#endif // UI_OUTPUTCONFIGURATION_H
