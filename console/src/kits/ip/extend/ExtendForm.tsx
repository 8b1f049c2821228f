// The IP address kit's extend form for one resource: tag, address (virtual or real), netmask and
// interface of the target server; and its confirm summary.
import Box from '@mui/material/Box';
import { useMessageText } from '../../../core/i18n/useMessageText';
import { useExtendKitEntry, useExtendKitEntryActions } from '../../../operations/extend/kitEntryAccessors';
import { useMessageSourceText } from '../../../operations/kitform/MessageSourceText';
import { ExtendTextRow } from '../../shape/ExtendTextRow';
import { FieldRow, SummaryLine } from '../../shape/FieldRow';
import { AddressInput } from '../create/AddressInput';
import { ChoiceList } from '../create/ChoiceList';
import { IP_NAME, REAL_IP, extendEntryErrors, type IpExtendEntry } from '../ipRules';

const strings = (value: unknown) => (Array.isArray(value) ? value.map(String) : []);

export function ExtendForm({ templateTag }: { templateTag: string }) {
  const sourceText = useMessageSourceText();
  const { entry: found, disabled } = useExtendKitEntry(templateTag);
  const { setFields, setFieldError, clearFieldErrors, relatedFieldChanged } = useExtendKitEntryActions(templateTag);
  if (!found) return null;
  const entry = found as IpExtendEntry;
  const idBase = `ipExtend-${templateTag}`;
  const errorsOf = (field: string) => entry.errors?.[field];
  const errorText = (field: string) => (errorsOf(field)?.length ? sourceText(errorsOf(field)) : undefined);

  // Shows the field rules of the entry as it will be after the change.
  const showRules = (next: IpExtendEntry, fields: string[]) => {
    const problems = extendEntryErrors(next);
    clearFieldErrors(fields.filter((field) => !problems[field]));
    for (const field of fields) if (problems[field]) setFieldError(field, problems[field][0]);
  };

  const changeAddress = (value: string) => {
    const realip = value === REAL_IP;
    const next = { ...entry, realip, ipaddr: realip ? '' : value };
    if (realip === entry.realip && next.ipaddr === entry.ipaddr) return;
    setFields({ realip, ipaddr: next.ipaddr });
    if (realip) clearFieldErrors(['ipaddr', 'netmask']);
    else {
      clearFieldErrors(['device']);
      showRules(next, ['ipaddr', 'netmask']);
    }
    relatedFieldChanged(realip !== entry.realip ? 'realip' : 'ipaddr');
  };

  return (
    <Box className="ipExtendForm" data-tag={templateTag}>
      <ExtendTextRow
        id={`${idBase}-tag`} labelKey="ResourceTag" labelValues={{ resource: IP_NAME }} tipKey="IP_Tips_IPResource"
        value={entry.targetTag} disabled={disabled} errors={errorsOf('targetTag')}
        onChange={(value) => {
          const targetTag = value.trim();
          setFields({ targetTag });
          showRules({ ...entry, targetTag }, ['targetTag']);
        }}
      />
      <FieldRow labelKey="IP_IPAddress" tipKey="IP_Tips_IPAddress" id={`${idBase}-ipaddr`}>
        <AddressInput
          id={`${idBase}-ipaddr`}
          committed={entry.realip ? REAL_IP : entry.ipaddr}
          disabled={disabled}
          error={errorText('ipaddr')}
          commit={changeAddress}
        />
      </FieldRow>
      {!entry.realip && (
        <ExtendTextRow
          id={`${idBase}-netmask`} labelKey="IP_Netmask" tipKey="IP_Tips_Netmask"
          value={entry.netmask} disabled={disabled} errors={errorsOf('netmask')} suggestions={strings(entry.choices?.netmask)}
          onChange={(value) => {
            const netmask = value.trim();
            if (netmask === entry.netmask) return;
            setFields({ netmask });
            showRules({ ...entry, netmask }, ['netmask']);
            relatedFieldChanged('netmask');
          }}
        />
      )}
      <FieldRow labelKey="IP_NetworkInterface" tipKey="IP_Tips_NetworkInterface" id={`${idBase}-device`}>
        <ChoiceList
          id={`${idBase}-device`}
          labelId={`${idBase}-deviceLabel`}
          value={entry.device}
          choices={strings(entry.choices?.device)}
          disabled={disabled}
          error={errorText('device')}
          onChange={(device) => {
            if (device === entry.device) return;
            setFields({ device });
            clearFieldErrors(['ipaddr', 'device'].filter((field) => field === 'device' || errorsOf(field)?.some((e) => e.id === 'DuplicateValues')));
            relatedFieldChanged('device');
          }}
        />
      </FieldRow>
    </Box>
  );
}

export function ExtendSummary({ templateTag }: { templateTag: string }) {
  const msg = useMessageText();
  const { entry: found } = useExtendKitEntry(templateTag);
  if (!found) return null;
  const entry = found as IpExtendEntry;
  const id = `ipExtendConfirm-${templateTag}`;
  return (
    <Box className="ipExtendSummary" data-tag={templateTag}>
      <SummaryLine labelKey="ResourceTag" labelValues={{ resource: IP_NAME }} id={`${id}-tag`} value={entry.targetTag} />
      <SummaryLine
        labelKey="IP_IPAddress"
        id={`${id}-ipaddr`}
        value={entry.realip ? msg('IP_RealIP') : `${msg('IP_VirtualIP')} ${entry.ipaddr}`}
      />
      <SummaryLine labelKey="IP_NetworkInterface" id={`${id}-device`} value={entry.device} />
      {!entry.realip && <SummaryLine labelKey="IP_Netmask" id={`${id}-netmask`} value={entry.netmask} />}
    </Box>
  );
}
