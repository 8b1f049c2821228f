import { checkTargetPriority, checkTemplatePriority, priorityValue } from './priorityRules';

const labels: [string, string] = ['Template Priority', 'Target Priority'];
const ids = (sources: { id: string }[] | undefined) => sources?.map((s) => s.id);

describe('priority rules', () => {
  it.each([['', 0], ['  ', 0], ['12', 12], ['abc', 0], [' 7 ', 7]])('reads "%s" as %d', (text, value) => {
    expect(priorityValue(text)).toBe(value);
  });

  it.each([
    // value, before, target, target default → template errors, drop target twin, refetch target
    ['out of range above', 1000, 1, 10, 10, ['ResourcePriorityRangeError'], true, false],
    ['empty field', 0, 1, 10, 10, ['ResourcePriorityRangeError'], true, false],
    ['equal to a target the user chose', 5, 1, 5, 10, ['SameValueError'], false, false],
    ['equal to the untouched target default', 10, 1, 10, 10, [], true, true],
    ['a new value', 999, 1, 10, 10, [], true, true],
    ['unchanged', 1, 1, 10, 10, undefined, false, false],
  ])('template priority: %s', (_case, value, before, target, targetDefault, errors, dropTwin, refetch) => {
    const check = checkTemplatePriority(value as number, before as number, target as number, targetDefault as number, labels);
    expect(ids(check.templateErrors)).toEqual(errors);
    expect(check.removeTargetSame).toBe(dropTwin);
    expect(check.refetchTarget).toBe(refetch);
  });

  it('names both fields in the same-value error and the range in the range error', () => {
    expect(checkTemplatePriority(5, 1, 5, 10, labels).templateErrors).toEqual([
      { id: 'SameValueError', values: { param1: 'Template Priority', param2: 'Target Priority' } },
    ]);
    expect(checkTargetPriority(1000, 1, labels).targetErrors).toEqual([{ id: 'ResourcePriorityRangeError', values: { min: 1, max: 999 } }]);
  });

  it.each([
    ['out of range', 1000, 1, ['ResourcePriorityRangeError'], true],
    ['largest', 999, 1, [], true],
    ['equal to the template', 1, 1, ['SameValueError'], false],
    ['different', 2, 1, [], true],
  ])('target priority: %s', (_case, value, template, errors, dropTwin) => {
    const check = checkTargetPriority(value as number, template as number, labels);
    expect(ids(check.targetErrors)).toEqual(errors);
    expect(check.removeTemplateSame).toBe(dropTwin);
  });
});
