#include "run_calculator.h"

#include <string>

#include "console.h"
#include "dialogue_texts.h"
#include "rating.h"

namespace calc {
namespace {

// Asks until the reply is a whole number; a wrong reply gets a hint and the
// same prompt again.
std::int32_t Ask(std::uint8_t color, const char* prompt) {
    for (;;) {
        console::WriteColored(color, prompt);
        if (const auto value = ReadWholeNumber()) return *value;
        console::WriteColored(console::LightRed, WholeNumberHint);
    }
}

}  // namespace

void RunCalculator() {
    console::OpenConsole();
    for (;;) {
        console::ClearScreen();
        console::WriteColored(console::LightGrey, TitleText);
        console::WriteText(RuleText);
        rating::WholeRatingInputs inputs{};
        inputs.Attack = Ask(console::White, AttackPrompt);
        inputs.Defense = Ask(console::Yellow, DefensePrompt);
        inputs.DamageMin = Ask(console::LightGreen, DamageMinPrompt);
        inputs.DamageMax = Ask(console::LightGreen, DamageMaxPrompt);
        inputs.Health = Ask(console::LightRed, HealthPrompt);
        inputs.Coefficient = Ask(console::White, CoefficientPrompt);
        console::WriteText(RuleText);

        const auto rating = rating::ComputeRating(inputs, rating::RoundingRule::HalfAwayFromZero);
        console::WriteColored(console::White, ResultText);
        console::WriteColored(console::LightRed, rating ? std::to_string(*rating) : std::string(NoRatingText));
        console::WriteColored(console::LightGrey, AgainText);

        const int key = console::WaitKey();
        if (key == console::KeyEscape || key == console::EndOfInput) console::ExitProgram(0);
    }
}

}  // namespace calc
