#pragma once

#include <QEvent>
#include <QObject>

#include "controls/cell_button.h"
#include "controls/frame.h"

namespace zarvo::testing {

// The program's way of painting a turn, or the way before it, while this lives: the frames'
// grounding of their cells, read as a window is built, and a release painted with its turn. Tests
// and benchmarks compare the two.
class Painting {
public:
    explicit Painting(bool now)
        : grounds_(Frame::groundsChildren)
        , onePass_(CellButton::releasesInOnePass)
    {
        Frame::groundsChildren = now;
        CellButton::releasesInOnePass = now;
    }
    ~Painting()
    {
        Frame::groundsChildren = grounds_;
        CellButton::releasesInOnePass = onePass_;
    }
    Painting(const Painting&) = delete;
    Painting& operator=(const Painting&) = delete;

private:
    bool grounds_;
    bool onePass_;
};

// Counts the events of one kind that the objects it is installed on receive: paints, or a window's
// update requests, each one paint pass.
class EventCounter : public QObject {
public:
    explicit EventCounter(QEvent::Type type)
        : type_(type)
    { }
    int count = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        count += event->type() == type_;
        return false;
    }

private:
    QEvent::Type type_;
};

}  // namespace zarvo::testing
