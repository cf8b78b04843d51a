#pragma once

#include <QObject>

#include <functional>
#include <vector>

// Test classes register themselves; the program's main runs them all.
std::vector<std::function<QObject*()>>& TestClasses();

#define TARVEL_REGISTER_TEST(Class)                                                   \
    static const bool Class##Registered =                                              \
        (TestClasses().push_back([]() -> QObject* { return new Class; }), true)
