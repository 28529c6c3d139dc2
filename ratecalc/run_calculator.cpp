#include "ratecalc/run_calculator.h"

#include <cstdint>
#include <string>
#include <string_view>

#include "console/console.h"
#include "ratecalc/dialogue_texts.h"
#include "ratecalc/read_whole_number.h"
#include "rating/rating.h"

namespace calc {

namespace streamed = console::streamed;
namespace {

// A script's refused reply ends the program with the code of a failure
// (4294967295 on Windows).
constexpr int ExitRefusedReply = -1;

struct Question {
    std::uint8_t Color;
    std::string_view Prompt;
    std::int32_t rating::WholeRatingInputs::*Field;
};

using Inputs = rating::WholeRatingInputs;
const Question Questions[RowValues] = {
    {console::White, AttackPrompt, &Inputs::Attack},          {console::Yellow, DefensePrompt, &Inputs::Defense},
    {console::LightGreen, DamageMinPrompt, &Inputs::DamageMin}, {console::LightGreen, DamageMaxPrompt, &Inputs::DamageMax},
    {console::LightRed, HealthPrompt, &Inputs::Health},       {console::White, CoefficientPrompt, &Inputs::Coefficient},
};

// The reply as the message shows it: a TAB as a blank, other control bytes
// as "?", so none of them reaches the console as a control.
std::string Shown(std::string_view written) {
    std::string shown(written);
    for (char& c : shown) {
        if (c == '\t') c = ' ';
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
    }
    return shown;
}

// A script's reply cannot be asked for again: every later line would answer
// the wrong prompt. The program stops, naming the reply and its line.
[[noreturn]] void StopAtRefusedReply(const ReadReply& reply) {
    const std::string line = std::to_string(reply.Line);
    const std::string written = Shown(reply.Written);
    streamed::WriteColored(console::LightRed, console::Text(RefusedLineText)
                                                  .Add(line)
                                                  .Add(RefusedReplyText)
                                                  .AddAsIs(written)
                                                  .Add(RefusedEndText));
    streamed::ExitProgram(ExitRefusedReply);
}

// Asks until the reply is a whole number (or, where rowAllowed, a row of
// values); a wrong reply typed at the console gets a hint and the same
// prompt again. Where no reply comes (the input ended, or an ESC came
// instead) the program ends: no rating is shown for values never given.
ReadReply Ask(const Question& question, bool rowAllowed) {
    for (;;) {
        streamed::WritePrompt(question.Color, question.Prompt);
        ReadReply reply = ReadWholeNumber(rowAllowed);
        if (reply.Status == ReplyStatus::Number || reply.Status == ReplyStatus::Row) return reply;
        if (reply.Status == ReplyStatus::Ended) streamed::ExitProgram(0);
        if (!streamed::RepliesAreTyped()) StopAtRefusedReply(reply);
        streamed::WriteColored(console::LightRed, WholeNumberHint);
    }
}

// The six values, one a prompt; a row of six given at the first prompt (a
// spreadsheet's row of cells) fills them all, each shown after its prompt
// as if typed there.
Inputs AskValues() {
    Inputs inputs{};
    for (std::size_t i = 0; i < RowValues; ++i) {
        const ReadReply reply = Ask(Questions[i], i == 0);
        if (reply.Status == ReplyStatus::Number) {
            inputs.*Questions[i].Field = reply.Value;
            continue;
        }
        for (std::size_t j = 0; j < RowValues; ++j) {
            if (j > 0) streamed::WriteAnswered(Questions[j].Color, Questions[j].Prompt, reply.Cells[j]);
            inputs.*Questions[j].Field = reply.Values[j];
        }
        break;
    }
    return inputs;
}

}  // namespace

void RunCalculator() {
    streamed::Open();
    for (;;) {
        streamed::ClearScreen();
        streamed::WriteColored(console::LightGrey, TitleText);
        streamed::WriteText(RuleText);
        const Inputs inputs = AskValues();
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
