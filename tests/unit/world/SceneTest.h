#pragma once

#include "app/Defines.h"
#include "app/GameInstance.h"
#include "data/TableManager.h"
#include "ui/UIInstance.h"
#include "unit/AppTest.h"

// An app in one of the room scenes, with its HUD and without a server.
class SceneTest : public AppTest {
protected:
    SceneTest() {
        TableManager& tables = *TableManager::Instance();
        tables.LoadAll();
        game.MIDX = 1;
        game.ResponseData(1, "Mina", "Female", tables.GetHairInfoWithGroupAndColorAndGender(1, 1, "Female")->ID,
                          tables.GetFaceInfoWithGroupAndColorAndGender(1, 1, "Female")->ID,
                          tables.GetBodyInfoWithGroupAndColorAndGender(1, 1, "Female")->ID, 100);
    }

    void Load(const QString& scene) {
        const auto load = engine::Scenes::Get().Load(scene);
        ASSERT_TRUE(RunUntil([&] { return load->isDone; }));
        engine::Scenes::Get().Active()->setVisible(false);  // nobody looks, so nothing need be posed
        UIInstance::Instance()->CreateMainHUD();
        Frames();
    }

    GameInstance& game = *GameInstance::Instance();
};
