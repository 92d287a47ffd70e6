#pragma once

// The names the menu and the About dialog show: neutral placeholders, kept here and nowhere else.
// A person is the surname, a line break, then the given name and patronymic; the authors'
// surnames are followed by a blank.
namespace credits {

inline constexpr char firstInstitution[] = "Первый институт";
inline constexpr char university[] = "Название университета (заглушка)";
inline constexpr char secondInstitution[] = "Второй институт";

inline constexpr char firstAuthor[] = "Фамилия-первая \nИмя Отчество";
inline constexpr char secondAuthor[] = "Фамилия-вторая \nИмя Отчество";
inline constexpr char firstSupervisor[] = "Фамилия-третья\nИмя Отчество";
inline constexpr char secondSupervisor[] = "Фамилия-четвёртая\nИмя Отчество";

} // namespace credits
