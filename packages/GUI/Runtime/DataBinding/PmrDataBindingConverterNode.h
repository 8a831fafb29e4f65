#pragma once

#include "Base/Text/Format.h"
#include "Core/Runtime/DataSources/DataToStringConverter.h"
#include "GUI/Runtime/DataBinding/PmrDataBindingGraphBehaviour.h"
#include "GUI/Runtime/DataBinding/PmrDataNodePorts.h"
#include "GUI/Runtime/Sprites/PmrSpriteMaterial.h"

namespace Palomir
{

/// Turns a value of one type into one of another.
template <class TFrom, class TTo>
class PmrDataBindingConverterNode : public PmrGraphBaseNode
{
public:
    virtual TTo Convert(const TFrom& value) = 0;

    std::string title() const override
    {
        return std::string(ReadableTypeName<TFrom>()) + " To " + ReadableTypeName<TTo>();
    }
    std::string menuPath() const { return "数据转换(DataConverter)/" + title(); }

    PMR_REFLECT_TEMPLATE(PmrDataBindingConverterNode, PmrGraphBaseNode) {}
};

/// Turns the numbers that reach it into text with its own format, and pushes the text on. `Convert`, for the game code,
/// uses the converter named by `stringConverterId` instead when there is one; the values that arrive never do.
template <class T>
class PmrDataBindingStringConverterNode : public PmrDataBindingConverterNode<T, std::string>,
                                          public IDataValueTargetNode<T>
{
public:
    PmrDataNodePortInputOf<T> fromTypePort{"fromTypePort"};
    PmrDataNodePortOutputOf<std::string> toTypePort{"toTypePort"};
    std::string stringConverterId;

    const AnimationGraphPort* GetMainOutput() const override { return &toTypePort; }

    void SetValue(const T& value) override
    {
        const std::string text = ConvertToString(value);
        if (const Ref<PmrDataBindingGraphBehaviour> graph = this->graphPlayer())
        {
            toTypePort.Perform(*graph, text);
        }
    }

    /// By the named converter, found on first need and kept; while the service has none under the id, the plain text
    /// of the number, and the next call looks again.
    std::string Convert(const T& value) override
    {
        if (!HasStringConverter())
        {
            return ConvertToString(value);
        }
        if (!m_StringConverter)
        {
            FindDataToStringConverter();
        }
        if (!m_StringConverter)
        {
            return ToText(value);
        }
        const Ref<DataToStringConverter<T>> converter = m_StringConverter;
        return converter->ConvertToString(value);
    }

    bool HasStringConverter() const { return !stringConverterId.empty(); }
    virtual void FindDataToStringConverter() = 0;
    /// The value under the node's format.
    virtual std::string ConvertToString(const T& value) = 0;

    using ConverterBase = PmrDataBindingConverterNode<T, std::string>;
    PMR_REFLECT_TEMPLATE(PmrDataBindingStringConverterNode, ConverterBase, IDataValueTargetNode<T>)
    {
        PMR_FIELD(fromTypePort);
        PMR_FIELD(toTypePort);
        PMR_FIELD(stringConverterId);
    }

protected:
    Ref<DataToStringConverter<T>> m_StringConverter;
};

/// A number under a format specifier of `FormatValue`, such as "F2", "N0" or "D3"; an empty one writes the plain text.
/// An unknown specifier raises `FormatError`.
template <class T>
class PmrDataBindingNumberToStringConverterNode : public PmrDataBindingStringConverterNode<T>
{
public:
    std::string toStringFormat;

    std::string ConvertToString(const T& value) override { return FormatValue(value, toStringFormat); }

    PMR_REFLECT_TEMPLATE(PmrDataBindingNumberToStringConverterNode, PmrDataBindingStringConverterNode<T>)
    {
        PMR_FIELD(toStringFormat);
    }
};

class PmrDataBindingIntToStringConverterNode : public PmrDataBindingNumberToStringConverterNode<int>
{
    PMR_DESCRIBED;

public:
    void FindDataToStringConverter() override;
};

class PmrDataBindingLongToStringConverterNode : public PmrDataBindingNumberToStringConverterNode<std::int64_t>
{
    PMR_DESCRIBED;

public:
    void FindDataToStringConverter() override;
};

class PmrDataBindingFloatToStringConverterNode : public PmrDataBindingNumberToStringConverterNode<float>
{
    PMR_DESCRIBED;

public:
    void FindDataToStringConverter() override;
};

enum class DataConvertRuleOpCode : std::int32_t
{
    Equals = 0,
    InRange = 1,
    AlwaysTrue = 2,
    Expression = 3,
};

/// One way of choosing a sprite-material entry for a number.
struct DataConvertRule
{
    int minValue = 0;
    int maxValue = 0;
    DataConvertRuleOpCode opCode = DataConvertRuleOpCode::Equals;
    std::string spriteMaterialName;
    std::string scriptExpression; ///< For `Expression`: the game script that turns the number into an entry name.

    /// Applies its entry and answers true when the number meets the rule; else leaves the graphic alone.
    bool TryApply(int value, const PmrSpriteMaterial& spriteMaterial, const Ref<Graphic>& targetGraphic) const;
};

/// Rules in authored order. The first that the number meets applies its entry; without rules, the entry at the
/// number's position applies.
class DataConvertRuleGroup
{
    PMR_DESCRIBED;

public:
    std::vector<DataConvertRule>& rules() { return m_Rules; }

    /// An empty group raises `RangeError` for a number outside the entries. A missing entry changes nothing.
    void ApplySpriteMaterial(int value, const Ref<PmrSpriteMaterial>& spriteMaterial,
                             const Ref<Graphic>& targetGraphic) const;

private:
    std::vector<DataConvertRule> m_Rules;
};

/// Gives a graphic the sprite look that a number stands for, when the game code asks; values that reach it through its
/// port are not taken. With a converter id, the named converter's text names an entry of the node's own sprite
/// material; without one, its rules choose an entry of the sprite material that the caller gives.
class PmrDataBindingIntToSpriteMaterialConverterNode : public PmrGraphBaseNode
{
    PMR_DESCRIBED;

public:
    PmrDataNodePortInputOf<int> fromTypePort{"fromTypePort"};
    std::string stringConverterId;

    std::string title() const override { return "int To SpriteMaterial"; }
    std::string menuPath() const { return "数据转换(DataConverter)/" + title(); }

    void ApplySpriteMaterial(int value, const Ref<PmrSpriteMaterial>& spriteMaterial,
                             const Ref<Graphic>& targetGraphic);
    void FindDataToStringConverter();
    /// An authoring button; nothing at run time.
    void EditRule() {}

    DataConvertRuleGroup& dataConvertRule() { return m_DataConvertRule; }

private:
    Ref<DataToStringConverter<int>> m_StringConverter;
    Ref<PmrSpriteMaterial> m_SpriteMaterial;
    DataConvertRuleGroup m_DataConvertRule;
};

} // namespace Palomir
