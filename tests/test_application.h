#pragma once
// The one application object of a widget test program, made at its first use and kept to the end.
#include <QApplication>

inline QApplication& TestApplication()
{
    static int argc = 1;
    static char name[] = "app_test";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}
