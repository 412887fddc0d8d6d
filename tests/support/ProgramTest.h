#pragma once

#include "ProgramFixture.h"

#include <QObject>

#include <memory>

// The base of a widget test class: each test function runs in a program of its own, begun
// before it and ended after it, with the fake desktop at hand. A class that prepares more
// overrides init() or cleanup() and calls these from its own.
class ProgramTest : public QObject
{
    Q_OBJECT

protected slots:
    virtual void init() { fixture = std::make_unique<ProgramFixture>(); }
    virtual void cleanup() { fixture.reset(); }

protected:
    FakeDesktop &desktop() const { return *fixture->desktop; }

    std::unique_ptr<ProgramFixture> fixture;
};
