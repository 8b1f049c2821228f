// The replication path and type towards one server that already holds the mirror. Changing either
// clears that server's errors; an emptied one is required again.
import { useExtendKitEntry, useExtendKitEntryActions } from '../../../operations/extend/kitEntryAccessors';
import { useMessageSourceText } from '../../../operations/kitform/MessageSourceText';
import { FieldRow } from '../../shape/FieldRow';
import { ShapeInput } from '../../shape/ShapeInput';
import type { ShapeField } from '../../shape/types';
import { ASYNCHRONOUS, SYNCHRONOUS } from '../mirrorCreate';
import { mirrorChoicesOf, replicationErrorFields, replicationInfoOf, type ReplicationEntry } from '../mirrorExtend';

const TYPE_LABELS: Record<string, string> = { [SYNCHRONOUS]: 'NetRaid_Synchronous', [ASYNCHRONOUS]: 'NetRaid_Asynchronous' };

/** The offered replication types (both when the node offered none); only "synchronous" locks the toggle. */
export function offeredTypes(choices: string[] | undefined): { types: string[]; locked: boolean } {
  const types = choices?.length ? choices : [SYNCHRONOUS, ASYNCHRONOUS];
  return { types, locked: types.length === 1 && types[0] === SYNCHRONOUS };
}

export function typeLabel(msg: (id: string) => string, type: string): string {
  return TYPE_LABELS[type] ? msg(TYPE_LABELS[type]) : type;
}

const PATH: ShapeField = { name: 'replication_path', kind: 'list', label: 'NetRaid_ReplicationPath', tip: 'NetRaid_Tips_ReplicationPath' };
const TYPE: ShapeField = {
  name: 'async', kind: 'toggle', label: 'NetRaid_ReplicationType', tip: 'NetRaid_Tips_ReplicationType', choiceLabel: (type) => TYPE_LABELS[type] ?? type,
};

export function ReplicationFields({ templateTag, server, idBase }: { templateTag: string; server: string; idBase: string }) {
  const sourceText = useMessageSourceText();
  const { entry, disabled } = useExtendKitEntry(templateTag);
  const { setFields, setFieldError, clearFieldErrors } = useExtendKitEntryActions(templateTag);
  if (!entry) return null;
  const info = replicationInfoOf(entry);
  const current: ReplicationEntry = info[server] ?? { replication_path: '', async: '' };
  const paths = mirrorChoicesOf(entry).replication_path?.[server] ?? [];
  const { types, locked } = offeredTypes(mirrorChoicesOf(entry).async);
  const [pathField, typeField] = replicationErrorFields(server);

  const change = (changes: Partial<ReplicationEntry>) => {
    const next = { ...current, ...changes };
    setFields({ replication_info: { ...info, [server]: next } });
    clearFieldErrors([pathField, typeField]);
    if (next.replication_path === '') setFieldError(pathField, { id: 'ValueIsRequired' });
    if (next.async === '') setFieldError(typeField, { id: 'ValueIsRequired' });
  };

  const row = (field: ShapeField, suffix: string, choices: string[], off: boolean, errorField: string) => {
    const id = `${idBase}-${suffix}`;
    const errors = entry.errors?.[errorField];
    return (
      <FieldRow labelKey={field.label} tipKey={field.tip} id={id}>
        <ShapeInput
          field={field} id={id} value={current[field.name as keyof ReplicationEntry]} choices={choices} disabled={disabled || off}
          error={errors?.length ? sourceText(errors) : undefined} onChange={(next) => change({ [field.name]: String(next) })}
        />
      </FieldRow>
    );
  };

  return (
    <>
      {row(PATH, 'path', paths, paths.length === 0, pathField)}
      {row(TYPE, 'type', types, locked, typeField)}
    </>
  );
}
