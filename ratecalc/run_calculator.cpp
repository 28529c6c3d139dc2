#include "run_calculator.h"

#include <cstdint>
#include <string>
#include <string_view>

#include "console.h"
#include "dialogue_texts.h"
#include "rating.h"
#include "read_whole_number.h"

namespace calc {

namespace streamed = console::streamed;
namespace {

// Asks until the reply is a whole number; a wrong reply gets a hint and the
// same prompt again. Where no reply comes (the input ended, or an ESC came
// instead) the program ends: no rating is shown for values never given.
std::int32_t Ask(std::uint8_t color, std::string_view prompt) {
    for (;;) {
        streamed::WritePrompt(color, prompt);
        const Reply reply = ReadWholeNumber();
        if (reply.Status == ReplyStatus::Number) return reply.Value;
        if (reply.Status == ReplyStatus::Ended) streamed::ExitProgram(0);
        streamed::WriteColored(console::LightRed, WholeNumberHint);
    }
}

}  // namespace

void RunCalculator() {
    streamed::Open();
    for (;;) {
        streamed::ClearScreen();
        streamed::WriteColored(console::LightGrey, TitleText);
        streamed::WriteText(RuleText);
        rating::WholeRatingInputs inputs{};
        inputs.Attack = Ask(console::White, AttackPrompt);
        inputs.Defense = Ask(console::Yellow, DefensePrompt);
        inputs.DamageMin = Ask(console::LightGreen, DamageMinPrompt);
        inputs.DamageMax = Ask(console::LightGreen, DamageMaxPrompt);
        inputs.Health = Ask(console::LightRed, HealthPrompt);
        inputs.Coefficient = Ask(console::White, CoefficientPrompt);
        streamed::WriteText(RuleText);

        const auto rating = rating::ComputeRating(inputs, rating::RoundingRule::HalfAwayFromZero);
        streamed::WriteColored(console::White, ResultText);
        streamed::WriteColored(console::LightRed, rating ? std::to_string(*rating) : std::string(NoRatingText));
        streamed::WriteColored(console::LightGrey, AgainText);

        // A script (input that is not a console) waits for no key: the next
        // pass starts at once, unless its replies have ended.
        const int key = streamed::WaitKey();
        if (key == console::KeyEscape || key == console::EndOfInput) streamed::ExitProgram(0);
        if (key == streamed::NoKeyFromScript && RepliesHaveEnded()) streamed::ExitProgram(0);
    }
}

}  // namespace calc
