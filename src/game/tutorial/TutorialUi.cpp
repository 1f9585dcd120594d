#include "game/tutorial/TutorialUi.h"

namespace game {

ChestRewards* TutorialUi::GetChestRewards() const { return nullptr; }
ChestQueue* TutorialUi::GetChestQueue() const { return nullptr; }
void TutorialUi::ResetSteps() {}
void TutorialUi::StopAnimation() {}
void TutorialUi::TurnOnStep1_1() {}
void TutorialUi::TurnOnStep2_1() {}
void TutorialUi::TurnOnStep2_2() {}
void TutorialUi::TurnOnStep3_1() {}
void TutorialUi::TurnOnStep3_2() {}
void TutorialUi::TurnOnStep3_3() {}
void TutorialUi::TurnOnStep4_1() {}
void TutorialUi::TurnOnStep4_2() {}
void TutorialUi::TurnOnStep5_1() {}
void TutorialUi::TurnOnStep6_1() {}
void TutorialUi::TurnOnStep6_2() {}
engine::Node* TutorialUi::TurnOnStep7_0() { return nullptr; }
void TutorialUi::TurnOnStep7_1() {}
engine::Node* TutorialUi::TurnOnStep8_1() { return nullptr; }
engine::Node* TutorialUi::TurnOnStep8_2(engine::Vec2) { return nullptr; }
engine::Node* TutorialUi::TurnOnStep9_1() { return nullptr; }
void TutorialUi::TurnOnStep10_1() {}
engine::Node* TutorialUi::TurnOnStep10_2() { return nullptr; }
void TutorialUi::TurnOnStep11_1() {}
void TutorialUi::TurnOnStep12_1() {}
void TutorialUi::SetStep9_1CirclePosition(PieceRarity, engine::Vec2) {}
void TutorialUi::SetStep9_1TextBubble(const std::string&) {}
void TutorialUi::TurnOnStep12_1ChangeTexts() {}

}  // namespace game
