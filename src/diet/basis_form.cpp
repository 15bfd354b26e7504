// The basis as the Diet screen edits it: the fields and their texts, the check that follows every edit,
// and the suggested calories shown beside it.
#include "diet/basis_form.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "plan/calorie_range.h"
#include "screen/box.h"
#include "screen/field_editor.h"
#include "screen/sound.h"
#include "screen/video.h"

// Entries stand in the order of the basis_ field numbers, which index this table directly, so a
// field added or moved must change in both places. Each entry is row, column, width and type:
// entry 4, the weight, takes columns 27 to 29 of row 9. The widest field, 5, leaves room to spare
// in basis_text_size.
const BasisFieldPlace basis_field_places[basis_fields] = {
    {9, 6, 2, FieldType::count},  {9, 11, 1, FieldType::words}, {8, 19, 1, FieldType::words},
    {9, 19, 1, FieldType::words}, {9, 27, 3, FieldType::count}, {9, 36, 3, FieldType::count},
    {8, 44, 1, FieldType::words}, {8, 70, 5, FieldType::count}, {9, 70, 5, FieldType::count},
};

namespace {

// Points into the record itself, so a write through it changes the diet. Null marks a letter
// field, which is how basis_to_text tells the two kinds apart.
int16_t* basis_number_field(DietBasis& diet_basis, int16_t field) {
    switch (field) {
        case basis_age: return &diet_basis.age;
        case basis_weight: return &diet_basis.weight;
        case basis_height: return &diet_basis.height;
        case basis_suggested: return &diet_basis.suggested_calories;
        case basis_calories: return &diet_basis.input_calories;
        default: return nullptr;
    }
}

// Between them this and basis_number_field must cover each field number: basis_to_text reads
// through this pointer without a null test once the other has returned null.
char* basis_letter_field(DietBasis& diet_basis, int16_t field) {
    switch (field) {
        case basis_sex: return &diet_basis.sex;
        case basis_pregnant: return &diet_basis.pregnant;
        case basis_lactating: return &diet_basis.lactating;
        case basis_activity: return &diet_basis.activity;
        default: return nullptr;
    }
}

// Only tells the user; what is stored after a doubtful entry is up to the caller.
void basis_report(const char* message) {
    alarm();
    show_message(message);
}

// Yes only for a woman; anything but y, Y, n, N, or yes for anyone else, is reported and taken as no.
void check_yes_no(BasisForm& form, DietBasis& diet_basis, int16_t field, char* value, const char* message) {
    char typed = form.text[field][0];
    // The sex is taken from the record, not from its text, so a Y counts only once
    // check_basis_field has stored F.
    if ((typed == 'y' || typed == 'Y') && diet_basis.sex == 'F') {
        *value = 'Y';
    } else if (typed == 'n' || typed == 'N') {
        *value = 'N';
    } else {
        // An empty text ends here too, its first character being NUL.
        basis_report(message);
        *value = 'N';
    }
    form.text[field][0] = *value;
    form.text[field][1] = '\0';
}

// The number is stored before it is judged and stays stored when reported. Both ends are allowed:
// with 75 to 500, a weight of 75 passes and 74 is reported.
void check_number(BasisForm& form, int16_t field, int16_t* value, int16_t low, int16_t high, const char* message) {
    *value = basis_text_number(form.text[field]);
    if (*value < low || *value > high) basis_report(message);
}

}  // namespace

void basis_to_text(BasisForm& form, DietBasis& diet_basis) {
    for (int16_t field = 0; field < basis_fields; ++field) {
        char* text = form.text[field];
        if (int16_t* number = basis_number_field(diet_basis, field)) {
            // A weight of 1234 becomes the text 123 while the record still holds 1234;
            // check_basis_field then stores 123 once that field is left.
            std::snprintf(text, basis_text_size, "%d", *number);
            // The field editor takes no more than the field's width; only a foreign file holds such values.
            if (field != basis_suggested && static_cast<int>(std::strlen(text)) > basis_field_places[field].width)
                text[basis_field_places[field].width] = '\0';
        } else {
            // A letter still NUL gives an empty text.
            text[0] = *basis_letter_field(diet_basis, field);
            text[1] = '\0';
        }
    }
}

// The text is the input and the record the result; letter fields also get their text rewritten
// from the record, so that both agree. The suggested calories are computed, not typed, and fall
// through to the default.
void check_basis_field(BasisForm& form, DietBasis& diet_basis, int16_t field) {
    char typed = form.text[field][0];
    switch (field) {
        case basis_age:
            // The low end is the lowest 16-bit number, so only the upper end can be reported: 120
            // passes, 121 does not.
            check_number(form, field, &diet_basis.age, -32768, 120, "Age greater than 120...?");
            break;
        case basis_sex:
            if (typed == 'm' || typed == 'M') {
                diet_basis.sex = 'M';
                // A man is neither pregnant nor lactating: the record and the fields say so at once.
                for (int16_t yes_no : {basis_pregnant, basis_lactating}) {
                    *basis_letter_field(diet_basis, yes_no) = 'N';
                    // Only the texts change here; the loop in diet_screen redraws the fields
                    // before the next basis field is edited.
                    form.text[yes_no][0] = 'N';
                    form.text[yes_no][1] = '\0';
                }
            } else if (typed == 'f' || typed == 'F') {
                diet_basis.sex = 'F';
            } else {
                basis_report("Sex must be M or F...");
                // A blank stands for no valid sex, and check_yes_no then refuses Y as it does for
                // M.
                diet_basis.sex = ' ';
            }
            form.text[field][0] = diet_basis.sex;
            form.text[field][1] = '\0';
            break;
        case basis_pregnant:
            check_yes_no(form, diet_basis, field, &diet_basis.pregnant, "Pregnant Y only for sex F, else must be N...");
            break;
        case basis_lactating:
            check_yes_no(form, diet_basis, field, &diet_basis.lactating, "Lactating Y only for sex F, else must be N...");
            break;
        case basis_weight:
            check_number(form, field, &diet_basis.weight, 75, 500, "Weight seems out of range...");
            break;
        case basis_height:
            check_number(form, field, &diet_basis.height, 30, 96, "Height seems out of range...");
            break;
        case basis_activity:
            if (typed == 'm' || typed == 'M') {
                diet_basis.activity = 'M';
            } else if (typed == 'l' || typed == 'L') {
                diet_basis.activity = 'L';
            } else if (typed == 'a' || typed == 'A') {
                diet_basis.activity = 'A';
            } else {
                basis_report("Activity must be L, M or A...");
                // Unlike the sex, the activity falls back to a real choice, so after this check
                // the record holds L, M or A.
                diet_basis.activity = 'L';
            }
            form.text[field][0] = diet_basis.activity;
            form.text[field][1] = '\0';
            break;
        case basis_calories:
            // A five-digit text beyond 32767 is held as 32767 (and reported, being above 5000).
            diet_basis.input_calories = basis_text_number(form.text[field]);
            if (calories_out_of_range(diet_basis.input_calories)) basis_report(calories_out_of_range_message);
            break;
        default:
            break;
    }
}

void show_basis_field(const BasisForm& form, int16_t field) {
    const BasisFieldPlace& place = basis_field_places[field];
    const char* text = form.text[field];
    // The length sets where a figure too wide for its field starts: -12345 has 6 characters in the
    // 5 columns from 70, so it starts at 70 + 5 - 6 = 69 and still ends at column 74.
    int16_t length = static_cast<int16_t>(std::strlen(text));
    if (place.type == FieldType::count && length <= place.width) {
        char shown[basis_text_size];
        // Padding to the full width lets a short figure cover the digits of a longer one shown
        // before.
        pad_left(place.width, text, shown);
        put_text(shown, place.row, place.column, attribute_body);
    } else if (place.type == FieldType::count) {
        // A figure wider than its field (a negative suggestion) reaches to the left of it.
        put_text(text, place.row, screen_place(place.column + place.width - length), attribute_body);
    } else {
        put_text(text, place.row, place.column, 0, attribute_body, screen_place(place.column + place.width - 1));
    }
}

// Works from the record, not the texts, so an edited field must go through check_basis_field
// first, as apply_typed_field does. Record, text and screen are renewed together here.
void compute_suggested_calories(BasisForm& form, DietBasis& diet_basis) {
    diet_basis.suggested_calories = suggested_calories_of(diet_basis);
    std::snprintf(form.text[basis_suggested], basis_text_size, "%d", diet_basis.suggested_calories);
    show_basis_field(form, basis_suggested);
}
