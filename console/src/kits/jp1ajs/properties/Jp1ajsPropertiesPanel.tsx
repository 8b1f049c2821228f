// The JP1/AJS properties panel: the six timing values, each tip with its limits and default.
import { PropertyTable, UnexpectedProperties, isRecordOf } from '../../databases/PropertyTable';
import { JP1AJS_ID, JP1_TIMINGS, isTimingRecord } from '../jp1ajsRules';

export function Jp1ajsPropertiesPanel({ kitProperties }: { kitProperties: Record<string, unknown>; tag: string }) {
  if (!isRecordOf(kitProperties, JP1AJS_ID)) return <UnexpectedProperties id="jp1ajsUnexpectedProperties" record={kitProperties} />;
  const rows = JP1_TIMINGS.map((name) => {
    const timing = kitProperties[name];
    const record = isTimingRecord(timing) ? timing : undefined;
    return {
      name,
      labelKey: `Jp1ajs_${name}`,
      tipKey: `Jp1ajsTips_${name}`,
      tipValues: { min: record?.min ?? '', max: record?.max ?? '', default: record?.default ?? '' },
      value: String(record?.value ?? ''),
    };
  });
  return <PropertyTable id="jp1ajsPropertiesPanel" headingKey="Jp1ajsConfiguration" rows={rows} />;
}
