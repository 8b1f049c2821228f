// Step Select: template server and resource, template priority, target server and priority.
import Alert from '@mui/material/Alert';
import AlertTitle from '@mui/material/AlertTitle';
import Box from '@mui/material/Box';
import MenuItem from '@mui/material/MenuItem';
import TextField from '@mui/material/TextField';
import Tooltip from '@mui/material/Tooltip';
import Typography from '@mui/material/Typography';
import ArrowDownwardIcon from '@mui/icons-material/ArrowDownward';
import InfoOutlinedIcon from '@mui/icons-material/InfoOutlined';
import type { ReactNode } from 'react';
import { Message } from '../../core/i18n/Message';
import { useMessageText } from '../../core/i18n/useMessageText';
import { useAppSelector } from '../../core/store/hooks';
import { allStatusSelector } from '../../core/store/qv/qvSelectors';
import { useMessageSourceText } from '../kitform/MessageSourceText';
import { extendableResources, hierarchyWasExtended, targetCandidates } from './extendLookups';
import { OverallErrorBox, useLooseMessage } from './OverallErrorBox';
import { PriorityField } from './PriorityField';
import { signedInServers, type ExtendWizard } from './useExtendWizard';
import { usePriorityFields } from './usePriorityFields';

function Row({ labelKey, tipKey, children }: { labelKey: string; tipKey: string; children: ReactNode }) {
  const msg = useMessageText();
  return (
    <Box sx={{ display: 'grid', gridTemplateColumns: { xs: '1fr', sm: '1fr 2fr' }, gap: 1, alignItems: 'center', my: 1 }}>
      <Typography sx={{ fontWeight: 'bold', display: 'flex', alignItems: 'center', gap: 0.5 }}>
        <Message id={labelKey} elementId={`${labelKey}Label`} />
        <Tooltip title={msg(tipKey)}>
          <InfoOutlinedIcon fontSize="small" color="action" aria-label={msg(tipKey)} />
        </Tooltip>
      </Typography>
      <Box>{children}</Box>
    </Box>
  );
}

/** Wizard-level errors and the message of a refused pre-extend check. */
function PreExtendErrorBox({ errors, errorMessage }: { errors: Record<string, { id: string }[]>; errorMessage?: string }) {
  const loose = useLooseMessage();
  return (
    <Alert id="extendPreExtendError" severity="error" sx={{ mb: 1 }}>
      <AlertTitle><Message id="PreExtendError" /></AlertTitle>
      {Object.entries(errors).map(([field, sources]) => (
        <div key={field}>{`${field}: ${sources.map((s) => loose(s.id)).join(' ')}`}</div>
      ))}
      {errorMessage && <div>{loose(errorMessage)}</div>}
    </Alert>
  );
}

interface ChoiceSelectProps {
  id: string;
  labelKey: string;
  value: string;
  choices: string[];
  disabled: boolean;
  /** Shown under the list in the error colour. */
  problem?: string;
  problemId?: string;
  onChange: (value: string) => void;
}

/** One of the step's drop-down lists; a value no longer offered shows as none chosen. */
function ChoiceSelect({ id, labelKey, value, choices, disabled, problem, problemId, onChange }: ChoiceSelectProps) {
  const msg = useMessageText();
  return (
    <TextField
      select
      fullWidth
      size="small"
      id={id}
      value={choices.includes(value) ? value : ''}
      disabled={disabled}
      error={problem !== undefined}
      helperText={problem}
      slotProps={{ htmlInput: { 'aria-label': msg(labelKey) }, formHelperText: problemId ? { id: problemId } : undefined }}
      onChange={(event) => onChange(event.target.value)}
    >
      {choices.map((choice) => <MenuItem key={choice} value={choice}>{choice}</MenuItem>)}
    </TextField>
  );
}

export function SelectStep({ wizard }: { wizard: ExtendWizard }) {
  const { form, populating } = wizard;
  const allStatus = useAppSelector(allStatusSelector);
  const servers = useAppSelector(signedInServers);
  const msg = useMessageText();
  const sourceText = useMessageSourceText();
  const { changeTemplatePriority, changeTargetPriority } = usePriorityFields(wizard.refetchTargetPriority);

  if (populating) return <Typography id="extendGettingInitialValues"><Message id="GettingInitialValues" /></Typography>;

  const executing = form.progressStatus === 'EXECUTING';
  const { server: templateServer, tag: templateTag } = form.templateResource;
  const { initResource } = form;
  const fixedResource = Boolean(initResource.server && initResource.tag);
  const operationsMenuEntry = !initResource.tag;
  const extendable = templateServer ? extendableResources(allStatus, servers, templateServer) : [];
  const candidates = templateServer && templateTag ? targetCandidates(allStatus, servers, templateServer, templateTag) : [];
  const overall = Object.keys(form.tagToOverallError).length > 0
    ? form.tagToOverallError[templateTag] ?? Object.values(form.tagToOverallError)[0]
    : undefined;
  const showPreExtendError = !overall && form.actionStatus === 'FAILED'
    && (Object.keys(form.errors).length > 0 || Boolean(form.errorMessage));
  const templateLocked = templateTag !== '' && hierarchyWasExtended(allStatus, templateServer, templateTag);
  const noTemplate = operationsMenuEntry && (extendable.length === 0 || !extendable.includes(templateTag));

  return (
    <Box id="extendSelectStep">
      {overall && <OverallErrorBox error={overall} tag={templateTag} />}
      {showPreExtendError && <PreExtendErrorBox errors={form.errors} errorMessage={form.errorMessage} />}
      <Typography sx={{ display: 'flex', alignItems: 'center', gap: 0.5, mb: 1 }}>
        <Message id="ExtendSelectInfo" />
        <Tooltip title={msg('ExtendInfo')}>
          <InfoOutlinedIcon fontSize="small" color="action" aria-label={msg('ExtendInfo')} />
        </Tooltip>
      </Typography>
      <Row labelKey="TemplateServer" tipKey="TemplateServerInfo">
        {!fixedResource && form.templateServerChoices.length > 1 ? (
          <ChoiceSelect
            id="extendTemplateServer"
            labelKey="TemplateServer"
            value={templateServer}
            choices={form.templateServerChoices}
            disabled={executing}
            onChange={(value) => void wizard.changeTemplateServer(value)}
          />
        ) : (
          <Typography id="extendTemplateServerFixed">{templateServer}</Typography>
        )}
      </Row>
      <Row labelKey="TemplateResource" tipKey="TemplateResourceInfo">
        {operationsMenuEntry ? (
          <ChoiceSelect
            id="extendTemplateResource"
            labelKey="TemplateResource"
            value={templateTag}
            choices={extendable}
            disabled={executing}
            problem={noTemplate ? msg('NoValidTemplateResource') : undefined}
            onChange={(value) => void wizard.changeTemplateResource(value)}
          />
        ) : (
          <Typography id="extendTemplateResourceFixed">{templateTag}</Typography>
        )}
      </Row>
      {extendable.length > 0 && (
        <Row labelKey="TemplatePriority" tipKey="TemplatePriorityInfo">
          <PriorityField
            id="extendTemplatePriority"
            label={msg('TemplatePriority')}
            value={form.templatePriority}
            suggestions={form.choices.templatePriority}
            errors={form.errors.template_priority}
            disabled={executing || templateLocked}
            onChange={changeTemplatePriority}
          />
        </Row>
      )}
      <Box sx={{ display: 'flex', alignItems: 'center', gap: 1, my: 1 }}>
        <ArrowDownwardIcon aria-hidden />
        <Typography><Message id="ExtendTo" /></Typography>
      </Box>
      <Row labelKey="TargetServer" tipKey="TargetServerInfo">
        {candidates.length > 0 ? (
          <ChoiceSelect
            id="extendTargetServer"
            labelKey="TargetServer"
            value={form.targetServer}
            choices={candidates}
            disabled={executing}
            problem={form.errors.target_server?.length ? sourceText(form.errors.target_server) : undefined}
            problemId="extendTargetServerError"
            onChange={(value) => void wizard.changeTargetServer(value)}
          />
        ) : (
          <Typography id="extendNoValidTargetServer" color="error"><Message id="NoValidTargetServer" /></Typography>
        )}
      </Row>
      {candidates.length > 0 && (
        <Row labelKey="TargetPriority" tipKey="TargetPriorityInfo">
          <PriorityField
            id="extendTargetPriority"
            label={msg('TargetPriority')}
            value={form.targetPriority}
            suggestions={form.choices.targetPriority}
            errors={form.errors.target_priority}
            disabled={executing}
            onChange={changeTargetPriority}
          />
        </Row>
      )}
    </Box>
  );
}
