// The generic application's extend form for one resource: target tag and application info.
import Box from '@mui/material/Box';
import { useExtendKitEntry, useExtendKitEntryActions } from '../../../operations/extend/kitEntryAccessors';
import { ExtendTextRow } from '../../shape/ExtendTextRow';
import { SummaryLine } from '../../shape/FieldRow';
import { GEN_APP_NAME, extendEntryErrors } from '../genAppRules';

const text = (value: unknown) => (typeof value === 'string' ? value : '');

export function ExtendForm({ templateTag }: { templateTag: string }) {
  const { entry, disabled } = useExtendKitEntry(templateTag);
  const { setFields, setFieldError } = useExtendKitEntryActions(templateTag);
  if (!entry) return null;
  const idBase = `genAppExtend-${templateTag}`;

  const change = (field: 'targetTag' | 'app_info', value: string) => {
    // No other field of this kit depends on these two, so no related-field update follows.
    setFields({ [field]: value });
    const problems = extendEntryErrors({ targetTag: field === 'targetTag' ? value : entry.targetTag, app_info: field === 'app_info' ? value : text(entry.app_info) });
    if (problems[field]) setFieldError(field, problems[field][0]);
  };

  return (
    <Box className="genAppExtendForm" data-tag={templateTag}>
      <ExtendTextRow
        id={`${idBase}-tag`} labelKey="ResourceTag" labelValues={{ resource: GEN_APP_NAME }} tipKey="GenApp_Tips_ResourceTag"
        value={entry.targetTag} disabled={disabled} errors={entry.errors?.targetTag} onChange={(value) => change('targetTag', value.trim())}
      />
      <ExtendTextRow
        id={`${idBase}-app_info`} labelKey="GenApp_AppInfo" tipKey="GenApp_Tips_AppInfo"
        value={text(entry.app_info)} disabled={disabled} errors={entry.errors?.app_info} onChange={(value) => change('app_info', value)}
      />
    </Box>
  );
}

export function ExtendSummary({ templateTag }: { templateTag: string }) {
  const { entry } = useExtendKitEntry(templateTag);
  if (!entry) return null;
  return (
    <Box className="genAppExtendSummary" data-tag={templateTag}>
      <SummaryLines tag={entry.targetTag} appInfo={text(entry.app_info)} templateTag={templateTag} />
    </Box>
  );
}

function SummaryLines({ tag, appInfo, templateTag }: { tag: string; appInfo: string; templateTag: string }) {
  return (
    <>
      <SummaryLine labelKey="ResourceTag" labelValues={{ resource: GEN_APP_NAME }} id={`genAppExtendConfirm-${templateTag}-tag`} value={tag} />
      <SummaryLine labelKey="GenApp_AppInfo" id={`genAppExtendConfirm-${templateTag}-app_info`} value={appInfo} optional />
    </>
  );
}
