#pragma once

#include <QApplication>
#include <QGridLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QWidget>

// The least Qt Widgets window of the game's kind, the floor the programs are measured against: a
// menu bar of four menus and a ten-by-ten grid of push buttons, nothing else.
class FloorWindow : public QMainWindow {
public:
    FloorWindow()
    {
        for (const char* menu : {"&Game", "&Players", "&Setting", "&About"})
            menuBar()->addMenu(QString::fromLatin1(menu))->addAction(QStringLiteral("&Item"));
        auto* client = new QWidget(this);
        auto* grid = new QGridLayout(client);
        for (int cell = 0; cell < 100; ++cell)
            grid->addWidget(new QPushButton(client), cell / 10, cell % 10);
        setCentralWidget(client);
    }
};
