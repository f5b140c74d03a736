#include "Forms.h"

// clang-format off

namespace {

const Forms kForms[] = {
    // TRANSLATORS: each "forms" entry lists every form in which your texts name the thing, comma-separated, as a
    // player reads it in a room, a message or the backpack: its typed word where the texts use it, inflections, other
    // names. A form may be several words, to tell a word from another spelled alike.
    {"monah", text::forms("monah, monaha, monahova")},
    {"stochic", text::forms("stochic, stochicu")},
    {"grob", text::forms("grob, groba, grobova, grobe")},
    {"kada", text::forms("kada, kade, kadi, kadu")},
    {"ogledalo", text::forms("ogledalo, ogledalu")},
    {"sto", text::forms("stola, svechani sto, dugachak sto, sto za chitanje")},
    {"polica", text::forms("polica, police, policama")},
    {"duh", text::forms("duh")},
    {"veshala", text::forms("veshala, vesala, veshalima")},
    {"orman", text::forms("orman")},
    {"kamin", text::forms("kamin, kamina, kaminu")},
    {"kaput", text::forms("kaput")},
    {"charobnjak", text::forms("charobnjak, charobnjaka, charobnjakovu, charobnjaku")},
    {"kovcheg", text::forms("kovcheg, kovheg, kovhegu")},
    {"vampir", text::forms("vampir, vampira, vampiru")},
    {"mapa", text::forms("mapa, mapu")},
    {"smotuljak", text::forms("smotuljak")},
    {"sobarica", text::forms("sobarica, sobarice, sobaricinog")},
    {"kapija", text::forms("kapija, kapije")},
    {"fontana", text::forms("fontana")},
    {"prsten", text::forms("prsten")},
    {"chep", text::forms("chep")},
    {"bodez", text::forms("bodez")},
    {"pehar", text::forms("pehar")},
    {"sekira", text::forms("sekira, sekiru, sekirom")},
    {"medaljon", text::forms("medaljon")},
    {"konopac", text::forms("konopac, konopcem, konpac")},
    {"shibice", text::forms("shibice, shibica, shibicu")},
    {"slika", text::forms("slika, slike, sliku")},
    {"svecnjak", text::forms("svecnjak")},
    {"kljuc", text::forms("kljuc")},
    {"lopata", text::forms("lopata, lopatu, lopatom")},
    {"chamac", text::forms("chamac, chamca, chamce, chamcem")},
};

}  // namespace

std::span<const Forms> namedForms() { return kForms; }

std::string_view formsOf(std::string_view word) {
    for (const Forms& f : kForms)
        if (f.word == word) return f.forms;
    return {};
}
// clang-format on
