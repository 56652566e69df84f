/*
 * Declares the star list popup and the row type it hands to its view. The popup holds one model
 * for the full list and one for search results, and both stay the same objects while only their
 * rows change.
 */
#pragma once

#include "ui/UIBase.h"
#include "ui/kit/RowModel.h"

// A row of the star list.
struct ChooseStarContent {
    // Lets QML read the members while the row stays a plain value that a QList can copy.
    Q_GADGET
    Q_PROPERTY(int Index MEMBER Index)
    Q_PROPERTY(QString StarName MEMBER StarName)
    Q_PROPERTY(QString FandomName MEMBER FandomName)

public:
    int Index = 0;
    QString StarName;
    QString FandomName;
};

// Every star of the catalogue. The search stays on the device.
class UIChooseStarListRenewal : public UIPopupBase {
    Q_OBJECT
    QML_SCREEN
    Q_PROPERTY(RowModel* StarDataList MEMBER StarDataList CONSTANT)
    Q_PROPERTY(RowModel* SearchedStarDataList MEMBER SearchedStarDataList CONSTANT)

public:
    void Init() override;
    Q_INVOKABLE void OnSelect_SearchField();
    Q_INVOKABLE void OnValueChanged(const QString& text);
    Q_INVOKABLE void OnClick_Star(int index, const QString& name);
    Q_INVOKABLE void OnClick_Exit();

    // Exposed as CONSTANT, so a view would not notice a new pointer. Change the rows with Reset
    // instead.
    RowModel* StarDataList = new RowModel(this);
    RowModel* SearchedStarDataList = new RowModel(this);
    VIEW_PROPERTY(bool, isSearching);
};
