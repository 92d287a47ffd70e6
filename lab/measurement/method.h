#pragma once

// How the gas is moved: by the demonstration's time step, or from contact to contact by the
// event-driven engine.
enum class Method
{
    step,
    exact
};

// The method's name as --method and the CSV give it.
constexpr const char* methodName(Method method)
{
    return method == Method::exact ? "exact" : "step";
}
