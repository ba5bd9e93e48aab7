#pragma once
// The screens around the analysis: the start screen with its side bar, the introduction that
// lists the seven steps, the step pages and the graph pages.

#include "gui/Captions.h"

#include <QTabWidget>
#include <QWidget>

class QCheckBox;

namespace wattmere {

class MainWindow;

class StartScreen : public QWidget {
    Q_OBJECT
public:
    explicit StartScreen(MainWindow& window, QWidget* parent = nullptr);
    Captions& captions() { return m_captions; }

private:
    Captions m_captions{staticMetaObject.className()};
};

class IntroductionScreen : public QWidget {
    Q_OBJECT
public:
    explicit IntroductionScreen(MainWindow& window, QWidget* parent = nullptr);
    Captions& captions() { return m_captions; }

private:
    Captions m_captions{staticMetaObject.className()};
    QCheckBox* m_show = nullptr;
};

// The six step pages as tabs; a change of tab is a page change of the analysis.
class StepPages : public QTabWidget {
    Q_OBJECT
public:
    explicit StepPages(MainWindow& window, QWidget* parent = nullptr);
    void retranslate();

private:
    Captions m_captions{staticMetaObject.className()};
    std::vector<Captions*> m_pageCaptions;
};

// The five chart pages of the results.
class GraphPages : public QWidget {
    Q_OBJECT
public:
    explicit GraphPages(MainWindow& window, QWidget* parent = nullptr);
    Captions& captions() { return m_captions; }

private:
    Captions m_captions{staticMetaObject.className()};
};

} // namespace wattmere
