// The replication path and type towards one server that already holds the mirror. Changing either
// clears that server's errors; an emptied one is required again.
import FormHelperText from '@mui/material/FormHelperText';
import MenuItem from '@mui/material/MenuItem';
import TextField from '@mui/material/TextField';
import ToggleButton from '@mui/material/ToggleButton';
import ToggleButtonGroup from '@mui/material/ToggleButtonGroup';
import { useMessageText } from '../../../core/i18n/useMessageText';
import { useExtendKitEntry, useExtendKitEntryActions } from '../../../operations/extend/kitEntryAccessors';
import { useMessageSourceText } from '../../../operations/kitform/MessageSourceText';
import { FieldRow } from '../../shape/FieldRow';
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

export function ReplicationFields({ templateTag, server, idBase }: { templateTag: string; server: string; idBase: string }) {
  const msg = useMessageText();
  const sourceText = useMessageSourceText();
  const { entry, disabled } = useExtendKitEntry(templateTag);
  const { setFields, setFieldError, clearFieldErrors } = useExtendKitEntryActions(templateTag);
  if (!entry) return null;
  const info = replicationInfoOf(entry);
  const current: ReplicationEntry = info[server] ?? { replication_path: '', async: '' };
  const paths = mirrorChoicesOf(entry).replication_path?.[server] ?? [];
  const { types, locked } = offeredTypes(mirrorChoicesOf(entry).async);
  const [pathField, typeField] = replicationErrorFields(server);
  const pathErrors = entry.errors?.[pathField];
  const typeErrors = entry.errors?.[typeField];

  const change = (changes: Partial<ReplicationEntry>) => {
    const next = { ...current, ...changes };
    setFields({ replication_info: { ...info, [server]: next } });
    clearFieldErrors([pathField, typeField]);
    if (next.replication_path === '') setFieldError(pathField, { id: 'ValueIsRequired' });
    if (next.async === '') setFieldError(typeField, { id: 'ValueIsRequired' });
  };

  return (
    <>
      <FieldRow labelKey="NetRaid_ReplicationPath" tipKey="NetRaid_Tips_ReplicationPath" id={`${idBase}-path`}>
        <TextField
          id={`${idBase}-path`}
          select
          fullWidth
          size="small"
          value={paths.includes(current.replication_path) ? current.replication_path : ''}
          disabled={disabled || paths.length === 0}
          error={Boolean(pathErrors?.length)}
          helperText={pathErrors?.length ? sourceText(pathErrors) : undefined}
          onChange={(event) => change({ replication_path: event.target.value })}
          slotProps={{ select: { inputProps: { 'aria-labelledby': `${idBase}-pathLabel` } } }}
        >
          {paths.map((path) => <MenuItem key={path} value={path}>{path}</MenuItem>)}
        </TextField>
      </FieldRow>
      <FieldRow labelKey="NetRaid_ReplicationType" tipKey="NetRaid_Tips_ReplicationType" id={`${idBase}-type`}>
        <ToggleButtonGroup
          id={`${idBase}-type`}
          exclusive
          size="small"
          value={current.async}
          disabled={disabled || locked}
          aria-labelledby={`${idBase}-typeLabel`}
          onChange={(_event, value: string | null) => {
            if (value) change({ async: value });
          }}
        >
          {types.map((type) => <ToggleButton key={type} value={type}>{typeLabel(msg, type)}</ToggleButton>)}
        </ToggleButtonGroup>
        {typeErrors?.length ? <FormHelperText error id={`${idBase}-typeError`}>{sourceText(typeErrors)}</FormHelperText> : null}
      </FieldRow>
    </>
  );
}
