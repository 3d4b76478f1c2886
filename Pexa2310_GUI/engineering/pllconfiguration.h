// The stand-alone PLL window of the "-pll" start: SPI words from a command
// file and a chip-select mask, sent over a link of its own.
// First form: the window with its title; the link, the port dialog and the
// buttons come later.
#ifndef PLLCONFIGURATION_H
#define PLLCONFIGURATION_H

#include <QWidget>

class pllConfiguration : public QWidget
{
    Q_OBJECT
public:
    explicit pllConfiguration(QWidget *parent = nullptr);
    ~pllConfiguration() override;
};

#endif // PLLCONFIGURATION_H
